#include "FuzzFiles.h"
#include "core/compile/DeviceCompiler.h"
#include "core/fieldtables/BacnetEde.h"

#include <QDir>
#include <iterator>

namespace {

QList<QByteArray> projectFiles(const QByteArray& input)
{
    static const QByteArray separator = "\n=====\n";
    QList<QByteArray> parts;
    qsizetype start = 0;
    for (qsizetype at = input.indexOf(separator); at >= 0; at = input.indexOf(separator, start)) {
        parts << input.mid(start, at - start);
        start = at + separator.size();
    }
    parts << input.mid(start);
    return parts;
}

}  // namespace

// A fuzzed project folder compiled as "Update Device" does, then exported as an EDE file. The
// input's first byte chooses the variant; the rest holds the project files in the order below,
// separated by lines "=====" (a file left out does not exist).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const int variants[] = {0, 7, 9, 23, 103};
    static const QString files[] = {
        QStringLiteral("ParGen.xml"),         QStringLiteral("MQTTBroker.xml"),         QStringLiteral("MQTT_Set_Topic.xml"),
        QStringLiteral("MQTT_Bridges.xml"),   QStringLiteral("BACnet_Slave.xml"),       QStringLiteral("ModbusTCPM_SetAccess.xml"),
        QStringLiteral("HTTP_REST_Server.xml"), QStringLiteral("Certificates/ca.pem"),
    };
    if (size == 0)
        return 0;
    static const bool prepared = QDir(fuzz::folder()).mkpath(QStringLiteral("Certificates"));
    (void)prepared;
    const QList<QByteArray> parts = projectFiles(fuzz::bytes(data + 1, size - 1));
    for (qsizetype index = 0; index < qsizetype(std::size(files)); ++index) {
        if (index < parts.size())
            fuzz::writeInput(files[index], parts[index]);
        else
            QFile::remove(fuzz::folder() + QLatin1Char('/') + files[index]);
    }
    const int variant = variants[data[0] % std::size(variants)];
    Compile_Device_Files(fuzz::folder(), variant);
    exportEdeFile({fuzz::folder(), QStringLiteral("Fuzz"), variant, QStringLiteral("12:00:00 01/01/2025")},
                  fuzz::folder() + QStringLiteral("/objects.csv"), Catalogue());
    return 0;
}

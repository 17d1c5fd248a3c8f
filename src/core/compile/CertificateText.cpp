#include "core/compile/CertificateText.h"

#include <QFile>
#include <QFileInfo>

namespace lumicor {
namespace {

bool isPlainFileName(const QString& value)
{
    return !value.isEmpty() && !value.contains(u'/') && !value.contains(u'\\') && value != QLatin1String(".")
           && value != QLatin1String("..");
}

}  // namespace

QString Load_Certificate_Text(const QString& projectFolder, const QString& value)
{
    QString text = value;
    const QString path = projectFolder + QStringLiteral("/Certificates/") + value;
    if (isPlainFileName(value) && QFileInfo(path).isFile()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            text = QString::fromUtf8(file.readAll());
    }
    text.remove(u'\r');
    text.replace(u'\n', QStringLiteral("\\n"));
    return text;
}

}  // namespace lumicor

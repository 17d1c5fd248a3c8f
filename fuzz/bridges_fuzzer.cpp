#include "FuzzFiles.h"
#include "core/mqtt/Bridges.h"
#include "core/texts/Catalogue.h"

// MQTT_Bridges.xml: the bridges file, read and validated as the window's OK does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("MQTT_Bridges.xml"), fuzz::bytes(data, size));
    validateBridgesFile(path, 9, catalogue);
    return 0;
}

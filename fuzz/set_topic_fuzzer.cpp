#include "FuzzFiles.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/texts/Catalogue.h"

// MQTT_Set_Topic.xml: the client's publish and subscribe rules, read and validated as the window's OK does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("MQTT_Set_Topic.xml"), fuzz::bytes(data, size));
    validateSetTopicFile(path, 9, catalogue);
    return 0;
}

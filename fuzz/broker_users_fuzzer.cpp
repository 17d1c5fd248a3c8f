#include "FuzzFiles.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/texts/Catalogue.h"

// MQTTBroker.xml: the broker users file, read and validated as the window's OK does, and the
// topic suggestions the client rules take from it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("MQTTBroker.xml"), fuzz::bytes(data, size));
    validateBrokerUsersFile(path, 9, catalogue);
    readTopicSuggestions(path);
    return 0;
}

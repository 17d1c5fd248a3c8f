#include "FuzzFiles.h"
#include "core/fieldtables/FieldTableChecks.h"
#include "core/texts/Catalogue.h"

// BACnet_Slave.xml: the BACnet slave objects, read and validated as the window's OK does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("BACnet_Slave.xml"), fuzz::bytes(data, size));
    checkBacnetSlaveFile(path, catalogue);
    return 0;
}

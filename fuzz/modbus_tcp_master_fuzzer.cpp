#include "FuzzFiles.h"
#include "core/fieldtables/FieldTableChecks.h"
#include "core/texts/Catalogue.h"

// ModbusTCPM_SetAccess.xml: the Modbus TCP master rules, read and validated as the window's OK does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("ModbusTCPM_SetAccess.xml"), fuzz::bytes(data, size));
    checkModbusTcpMasterFile(path, catalogue);
    return 0;
}

#include "FuzzFiles.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "core/texts/Catalogue.h"

// PROFINET_Master.xml: the master data mapping, read and validated as the window's OK does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("PROFINET_Master.xml"), fuzz::bytes(data, size));
    checkProfinetMasterFile(path, catalogue);
    return 0;
}

#include "FuzzFiles.h"
#include "core/app/AppSettingsFile.h"

// Lumicor.xml, read value by value as at start-up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    readAppSettings(fuzz::writeInput(QStringLiteral("Lumicor.xml"), fuzz::bytes(data, size)));
    return 0;
}

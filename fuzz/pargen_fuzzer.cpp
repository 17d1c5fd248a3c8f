#include "FuzzFiles.h"
#include "core/settings/ParGenFile.h"
#include "core/texts/Catalogue.h"

// ParGen.xml as the settings window reads and validates it, for both compiled variants.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("ParGen.xml"), fuzz::bytes(data, size));
    for (const int variant : {9, 103})
        validateParGenFile(path, variant, catalogue);
    return 0;
}

#include "FuzzFiles.h"
#include "core/texts/Catalogue.h"
#include "core/texts/LanguageFile.h"

#include <vector>

// A .lng file: decoding by byte-order mark or code page, then the "STRn = text" lines.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<QString> entries(lumicor::Catalogue::Size, QStringLiteral(" "));
    lumicor::applyLanguageText(lumicor::decodeLanguageBytes(lumicor::fuzz::bytes(data, size)), entries);
    return 0;
}

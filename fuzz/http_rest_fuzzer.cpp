#include "FuzzFiles.h"
#include "core/fieldtables/FieldTableChecks.h"
#include "core/texts/Catalogue.h"

// HTTP_REST_Server.xml: the HTTP/REST server rules, read and validated as the window's OK does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace lumicor;
    static const Catalogue catalogue;
    const QString path = fuzz::writeInput(QStringLiteral("HTTP_REST_Server.xml"), fuzz::bytes(data, size));
    checkHttpRestFile(path, catalogue);
    return 0;
}

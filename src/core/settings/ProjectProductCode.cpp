#include "core/settings/ProjectProductCode.h"

#include "core/common/Xml.h"
#include "core/settings/ProductCode.h"

namespace lumicor {
namespace {

// The product code stored in ParGen.xml; found is false when it cannot be read.
ChildText storedProductCode(const QString& parGenPath)
{
    pugi::xml_document document;
    if (!loadXmlFile(parGenPath, document).ok)
        return {};
    return childText(rootElement(document), "Select_Product_Code");
}

}  // namespace

int GetProductCode(const QString& parGenPath, int productVariant)
{
    const ChildText code = storedProductCode(parGenPath);
    if (!code.found)
        return 0;
    // Stored combo texts are matched ignoring letter case, as the settings window reads them.
    const QStringList codes = productCodeList(productVariant);
    for (int position = 0; position < codes.size(); ++position) {
        if (codes.at(position).compare(code.text, Qt::CaseInsensitive) == 0)
            return position;
    }
    return 0;
}

int GetBacknetType(const QString& parGenPath)
{
    const ChildText code = storedProductCode(parGenPath);
    if (!code.found || isBacnetIp(code.text))
        return 0;
    return 1;
}

bool usesBacnetType(int productVariant)
{
    return productVariant == 8 || productVariant == 9 || productVariant == 105 || productVariant == 106;
}

}  // namespace lumicor

/*
 * Reads the product code saved in a project's ParGen.xml and turns it into the two numbers the
 * update uses. One is its position in the variant's list of product codes; the other tells a
 * BACnet/IP code from an MS/TP one. productCodeList builds that list from the variant's hardware
 * code and five modem endings.
 */
#include "core/update/ProductCode.h"

#include "core/app/ProductVariant.h"
#include "core/common/Xml.h"

namespace lumicor {
namespace {

// The order matches the suffixes of modemSuffix: position 1, "-N5T-B2", goes with "-N5T".
const QStringList modemEndings = {
    QStringLiteral("-B2"),
    QStringLiteral("-N5T-B2"),
    QStringLiteral("-N5T-E-B2"),
    QStringLiteral("-N5T-VPN-B2"),
    QStringLiteral("-N5T-E-VPN-B2"),
};

QStringList withModemEndings(const QString& stem)
{
    QStringList codes;
    for (const QString& ending : modemEndings)
        codes << stem + ending;
    return codes;
}

// The product code stored in ParGen.xml; found is false when it cannot be read.
ChildText storedProductCode(const QString& parGenPath)
{
    pugi::xml_document document;
    if (!loadXmlFile(parGenPath, document).ok)
        return {};
    return childText(rootElement(document), "Select_Product_Code");
}

}  // namespace

QStringList productCodeList(int productVariant)
{
    const QString hardware = variantInfo(productVariant).hardwareCode;
    const int v = productVariant;
    if (v == 7)
        return withModemEndings(hardware);
    // Variant 9 lists ten codes: the five IP codes at positions 0 to 4, then the five MS/TP codes
    // at 5 to 9.
    if (v == 9 || v == 105 || v == 106)
        return withModemEndings(hardware + QStringLiteral("-IP")) + withModemEndings(hardware + QStringLiteral("-MSTP"));
    if (v == 100 || v == 101 || v == 102 || v == 117)
        return withModemEndings(hardware + QStringLiteral("-2")) + withModemEndings(hardware + QStringLiteral("-5"));
    if (v == 103 || v == 104 || (v >= 107 && v <= 131))
        return withModemEndings(hardware);
    // Other variants have no list, so GetProductCode gives 0 for them.
    return {};
}

int GetProductCode(const QString& parGenPath, int productVariant)
{
    const ChildText code = storedProductCode(parGenPath);
    // The result is 0 both when nothing is stored and when the text is not in the list, the same
    // value as the first code.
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
    // A code holding "-IP-", such as one ending "-IP-B2", is BACnet/IP (0); any other stored code
    // counts as MS/TP (1).
    if (!code.found || code.text.contains(QLatin1String("-IP-")))
        return 0;
    return 1;
}

bool usesBacnetType(int productVariant)
{
    return productVariant == 8 || productVariant == 9 || productVariant == 105 || productVariant == 106;
}

}  // namespace lumicor

/*
 * Builds the list of order codes of a variant from its hardware code, an optional version segment
 * and five modem endings, and reads the hardware options back out of a code's suffix.
 */
#include "core/settings/ProductCode.h"

#include "core/app/ProductVariant.h"

namespace lumicor {
namespace {

const QStringList modemEndings = {QStringLiteral("-B2"), QStringLiteral("-N5T-B2"), QStringLiteral("-N5T-E-B2"),
                                  QStringLiteral("-N5T-VPN-B2"), QStringLiteral("-N5T-E-VPN-B2")};

QStringList withModemEndings(const QString& stem)
{
    QStringList codes;
    // For a stem "X" this gives X-B2, X-N5T-B2, X-N5T-E-B2, X-N5T-VPN-B2 and X-N5T-E-VPN-B2, in
    // that order.
    for (const QString& ending : modemEndings)
        codes << stem + ending;
    return codes;
}

// Variants whose list carries a version segment before the modem endings.
QStringList versionSegments(int productVariant)
{
    switch (productVariant) {
    case 9:
    case 105:
    case 106:
        return {QStringLiteral("-IP"), QStringLiteral("-MSTP")};
    case 100:
    case 101:
    case 102:
    case 117:
        return {QStringLiteral("-2"), QStringLiteral("-5")};
    default:
        return {};
    }
}

bool hasProductCodes(int productVariant)
{
    return productVariant == 7 || productVariant == 9 || (productVariant >= 100 && productVariant <= 131);
}

}  // namespace

QStringList productCodeList(int productVariant)
{
    if (!hasProductCodes(productVariant))
        return {};
    const QString hardwareCode = variantInfo(productVariant).hardwareCode;
    const QStringList segments = versionSegments(productVariant);
    if (segments.isEmpty())
        return withModemEndings(hardwareCode);
    QStringList codes;
    // Each segment adds its five codes in turn, so two segments give ten codes, all of the first
    // segment first.
    for (const QString& segment : segments)
        codes << withModemEndings(hardwareCode + segment);
    return codes;
}

ProductOptions GetOptionsFormProductCode(const QString& productCode)
{
    QString kept = productCode.trimmed().toUpper();
    const qsizetype dash = kept.indexOf(QLatin1Char('-'));
    // Dropping the text before the first dash keeps the hardware code's own letters out of the
    // search; e.g. "-N5T-E-B2" gives cellular and eSIM but no VPN.
    if (dash >= 0)
        kept = kept.mid(dash).trimmed();
    return {kept.contains(QLatin1String("-N5T")), kept.contains(QLatin1String("-E")),
            kept.contains(QLatin1String("-VPN"))};
}

bool isBacnetIp(const QString& productCode)
{
    // Unlike GetOptionsFormProductCode this match is case-sensitive.
    return productCode.contains(QLatin1String("-IP-"));
}

}  // namespace lumicor

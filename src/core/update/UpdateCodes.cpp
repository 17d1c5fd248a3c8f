/*
 * Derives the values of an update that depend on the variant: the protection code that unlocks the
 * boot loader, the modem suffix of a product code position, and the titles, names and firmware
 * file written to the job files. Known variants get texts built from variantInfo; others get a
 * generic set.
 */
#include "core/update/UpdateCodes.h"

#include "core/app/ProductVariant.h"

namespace lumicor {
namespace {

QString hexCode(int value)
{
    // At least three digits, in upper case: 0x1A gives "0x01A".
    return QStringLiteral("0x") + QStringLiteral("%1").arg(value, 3, 16, QLatin1Char('0')).toUpper();
}

// A range of variants whose codes count up from the range's first code; the last variant has
// its own code.
struct CountingRange {
    int first;
    int last;
    int firstCode;
    const char* lastCode;
};

const CountingRange countingRanges[] = {
    {10, 27, 0x869, "0x133"},
    {100, 104, 0x151, "0x284"},
    {107, 131, 0x01A, "0x553"},
};

const QString genericCode = QStringLiteral("0x51Y");

}  // namespace

bool hasOwnUpdateTexts(int productVariant)
{
    return variantInfo(productVariant).known;
}

QString protectionCode(int productVariant, int bacnetType)
{
    const bool msTp = bacnetType == 1;
    switch (productVariant) {
    case 2: return QStringLiteral("0x46Y");
    case 7: return QStringLiteral("0x912");
    case 8: return msTp ? QStringLiteral("0x901") : QStringLiteral("0x252");
    case 9: return msTp ? QStringLiteral("0x255") : QStringLiteral("0x199");
    case 105: return msTp ? QStringLiteral("0x297") : QStringLiteral("0x056");
    case 106: return msTp ? QStringLiteral("0x78D") : QStringLiteral("0x751");
    default: break;
    }
    // The last variant of a range is tested before the counting, so 27 gives "0x133" while 12
    // gives 0x869 + 2, which is "0x86B".
    for (const CountingRange& range : countingRanges) {
        if (productVariant == range.last)
            return QLatin1String(range.lastCode);
        if (productVariant >= range.first && productVariant < range.last)
            return hexCode(range.firstCode + productVariant - range.first);
    }
    // 0, 1, 3 to 6 (whose range has no numeric start) and every other value.
    return genericCode;
}

QString modemSuffix(int productCodePosition)
{
    static const QString suffixes[] = {
        QString(),
        QStringLiteral("-N5T"),
        QStringLiteral("-N5T-E"),
        QStringLiteral("-N5T-VPN"),
        QStringLiteral("-N5T-E-VPN"),
    };
    // Positions 5 to 9 repeat 0 to 4, so position 7 gives "-N5T-E"; positions outside 0 to 9 get
    // no suffix.
    if (productCodePosition < 0 || productCodePosition >= 10)
        return {};
    return suffixes[productCodePosition % 5];
}

QString GetModelType(const QString& nameModel, int productCode)
{
    return nameModel + modemSuffix(productCode);
}

UpdateJobTexts updateJobTexts(int productVariant)
{
    UpdateJobTexts texts;
    // Unknown variants share one set of texts and one firmware name.
    if (!hasOwnUpdateTexts(productVariant)) {
        texts.sitaraTitle = QStringLiteral("Ombrix - Ethernet Update");
        texts.parameterTitle = texts.sitaraTitle;
        texts.softwareName = QStringLiteral("CF52M07");
        texts.hardwareName = QStringLiteral("GW52M07");
        texts.firmwareFileName = QStringLiteral("Sim52M01.sim");
        return texts;
    }
    const VariantInfo info = variantInfo(productVariant);
    texts.sitaraTitle = QStringLiteral("Ombrix - ") + info.configuratorCode + QStringLiteral(" Ethernet Update");
    texts.parameterTitle = QStringLiteral("Ombrix - ") + info.hardwareCode + QStringLiteral(" Ethernet Update");
    texts.softwareName = info.configuratorCode;
    texts.hardwareName = info.hardwareCode;
    // Variant 0 has no firmware of its own and runs model 01's image.
    const int firmwareModel = productVariant == 0 ? 1 : modelNumber(productVariant);
    // Model 9 of the M series gives "Sim52M09.sim"; the other series use "Sim52R".
    texts.firmwareFileName = (isSeriesM(productVariant) ? QStringLiteral("Sim52M") : QStringLiteral("Sim52R"))
        + QStringLiteral("%1").arg(firmwareModel, 2, 10, QLatin1Char('0')) + QStringLiteral(".sim");
    return texts;
}

}  // namespace lumicor

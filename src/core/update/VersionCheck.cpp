/*
 * Turns version texts into comparable numbers and asks the version service whether a newer
 * configurator exists; a failed request or an unreadable version never counts as newer.
 */
#include "core/update/VersionCheck.h"

#include "core/common/Helpers.h"
#include "core/update/VendorLinks.h"

namespace lumicor {

int Conv_Version(const QString& versionText)
{
    const qsizetype blank = versionText.indexOf(QLatin1Char(' '));
    const QString number = (blank < 0 ? versionText : versionText.mid(blank + 1)).trimmed();
    if (number.size() < 5)
        return -1;
    // Takes the first character and the three after the separator, so "1.002" gives "1" + "002",
    // which is 1002; the separator character itself is not checked.
    const QString digits = number.left(1) + number.mid(2, 3);
    for (const QChar c : digits) {
        if (!c.isDigit() || c.unicode() > 0x7f)
            return -1;
    }
    return decimalOr(digits, -1);
}

bool isNewerVersionAnswer(const QString& answer)
{
    const QString trimmed = answer.trimmed();
    // An answer of "VER. 0.000", in any letter case, is never newer.
    if (trimmed.isEmpty() || trimmed.toUpper() == QLatin1String("VER. 0.000"))
        return false;
    const int own = Conv_Version(softwareVersion);
    const int offered = Conv_Version(trimmed);
    return own >= 0 && offered >= 0 && own < offered;
}

bool Check_Version(HttpClient& http, int productVariant)
{
    constexpr int requestLimitMs = 5000;
    const std::optional<QByteArray> answer = http.get(versionServiceUrl(productVariant), requestLimitMs);
    return isNewerVersionAnswer(answer ? QString::fromUtf8(*answer) : QString());
}

}  // namespace lumicor

/*
 * Checks MQTT rule templates in two ways. One is a parity test on the "$" signs that delimit
 * keywords. The other is a table, per product variant, of the keywords a payload template may use,
 * each with the catalogue entry that describes it.
 */
#include "core/mqtt/TopicTemplate.h"

namespace lumicor {

bool errorInTopicTemplate(const QString& text)
{
    // Only the parity is tested. "$VALUE$/$TIME" has three "$" and is an error, while "$FOO$"
    // passes.
    return text.count(QLatin1Char('$')) % 2 != 0;
}

std::vector<TemplateKeyword> templateKeywords(int productVariant, int topicTemplate, int pubSub)
{
    // Any topicTemplate other than 1 gives no keywords, whatever the variant or pubSub.
    if (topicTemplate != 1)
        return {};
    // Only variants 3, 4, 27, 5 and 6 use pubSub: a subscribe rule there gets $VALUE$ alone. Every
    // other variant returns the same list for both directions.
    const bool publish = pubSub == 0;
    const QString value = QStringLiteral("$VALUE$");
    const QString desc = QStringLiteral("$DESC$");
    const QString time = QStringLiteral("$TIME$");
    switch (productVariant) {
    case 0:
    case 2:
        return {{time, 1740}, {desc, 1726}};
    case 1:
        return {{value, 1723}};
    case 3:
    case 4:
    case 27:
        if (!publish)
            return {{value, 1712}};
        return {{value, 1712}, {desc, 1714}, {time, 1715}};
    case 5:
    case 6:
        if (!publish)
            return {{value, 1719}};
        return {{value, 1719}, {desc, 1721}, {time, 1722}};
    case 7:
    case 8:
    case 15:
        return {{time, 1747}, {value, 1748}, {desc, 1749}};
    case 11:
        return {{QStringLiteral("$CHANNEL$"), 1753}, {QStringLiteral("$STATUS$"), 1754},
                {QStringLiteral("$ADV$"), 1755},     {QStringLiteral("$ANSWER$"), 1756},
                {QStringLiteral("$TYPE$"), 1757},    {QStringLiteral("$VERSION$"), 1758},
                {QStringLiteral("$MIN$"), 1759},     {QStringLiteral("$MAX$"), 1760},
                {QStringLiteral("$GRP1$"), 1761},    {QStringLiteral("$GRP2$"), 1762},
                {desc, 1763},                        {time, 1764},
                {QStringLiteral("$INSTANCE$"), 1772}, {value, 1773},
                {QStringLiteral("$SENSOR$"), 1774}};
    case 17:
        return {{time, 1765}, {value, 1766}, {desc, 1767}};
    case 19:
        return {{time, 1768}, {value, 1769}, {desc, 1770}};
    case 24:
        return {{time, 1744}, {value, 1745}, {desc, 1746}};
    // An unknown product variant offers no keywords.
    default:
        return {};
    }
}

}  // namespace lumicor

#include "core/profinet/network/NumberList.h"

#include "core/profinet/gsdml/GsdmlNumbers.h"

#include <limits>

namespace lumicor::profinet {
namespace {

constexpr int highestNumber = 0xFFFF;

int listNumber(const QString& text)
{
    const std::optional<qint64> value = gsdml::parseWholeNumber(text);
    return value && *value >= 0 && *value <= highestNumber ? int(*value) : -1;
}

}  // namespace

std::vector<int> numberListValues(const QString& list)
{
    std::vector<int> numbers;
    for (const QString& token : list.trimmed().split(QLatin1Char(' '))) {
        const qsizetype dots = token.indexOf(QLatin1String(".."));
        const int start = listNumber(dots < 0 ? token : token.left(dots));
        const int end = dots < 0 ? start : listNumber(token.mid(dots + 2));
        if (start < 0 || end < start)
            continue;
        for (int number = start; number <= end; ++number)
            numbers.push_back(number);
    }
    return numbers;
}

std::vector<int> numberListValues(const gsdml::TText& list)
{
    return numberListValues(list.toQString());
}

qint32 wholeNumberOr(const gsdml::TText& text, qint32 fallback)
{
    const std::optional<qint64> value = gsdml::parseWholeNumber(text.toQString());
    if (!value || *value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
        return fallback;
    return qint32(*value);
}

}  // namespace lumicor::profinet

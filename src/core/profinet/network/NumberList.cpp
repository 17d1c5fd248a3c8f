/*
 * Reads slot and subslot number lists and whole numbers from device description text, rejecting
 * values outside the ranges the callers accept.
 */
#include "core/profinet/network/NumberList.h"

#include "core/profinet/gsdml/GsdmlNumbers.h"

#include <algorithm>
#include <limits>

namespace lumicor::profinet {
namespace {

constexpr int highestNumber = 0xFFFF;

// Returns -1 for anything that is not a whole number in 0..65535, and the range loop treats -1 as
// a token to skip.
int listNumber(std::string_view text)
{
    const std::optional<qint64> value = gsdml::parseWholeNumber(text);
    return value && *value >= 0 && *value <= highestNumber ? int(*value) : -1;
}

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<int> numberListValues(std::string_view list)
{
    std::vector<int> numbers;
    list = trimmed(list);
    // Looping while start <= size lets the last token, which ends at the text's end, be read.
    // Example: "0 2..4 5..3" yields 0, 2, 3, 4, and the reversed range is dropped.
    for (size_t start = 0; start <= list.size();) {
        const size_t blank = std::min(list.find(' ', start), list.size());
        const std::string_view token = list.substr(start, blank - start);
        start = blank + 1;
        const size_t dots = token.find("..");
        const int first = listNumber(dots == std::string_view::npos ? token : token.substr(0, dots));
        const int last = dots == std::string_view::npos ? first : listNumber(token.substr(dots + 2));
        if (first < 0 || last < first)
            continue;
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
    }
    return numbers;
}

// Text that is no number and a value out of qint32 range, such as 3000000000, both give fallback.
qint32 wholeNumberOr(const gsdml::TText& text, qint32 fallback)
{
    const std::optional<qint64> value = gsdml::parseWholeNumber(text.view());
    if (!value || *value < std::numeric_limits<qint32>::min() || *value > std::numeric_limits<qint32>::max())
        return fallback;
    return qint32(*value);
}

}  // namespace lumicor::profinet

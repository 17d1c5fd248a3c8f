/*
 * Parses whole numbers written in decimal or prefixed hexadecimal, and turns a blank-separated
 * value list into the non-negative numbers that fit in 32 bits. Both the QString overload and
 * valuesFromValueList pass through the string_view parser.
 */
#include "core/profinet/gsdml/GsdmlNumbers.h"

#include <limits>

namespace lumicor::gsdml {
namespace {

int digitValue(char c, int base)
{
    // Gives -1 for any character that is not a hex digit, and also for a digit too large for the
    // base. For example, 'a' maps to 10 and is rejected in base 10.
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::optional<qint64> parseWholeNumber(std::string_view text)
{
    while (text.starts_with(' '))
        text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (text.starts_with('-') || text.starts_with('+'))
        text.remove_prefix(1);
    int base = 10;
    // The one-character prefixes are tested first. "0x1F" starts with '0', so it fails them and
    // takes the next branch; " -0x1F" therefore yields -31.
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) {
        base = 16;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        base = 16;
        text.remove_prefix(2);
    }
    if (text.empty())
        return std::nullopt;
    constexpr quint64 limit = quint64(std::numeric_limits<qint64>::max());
    quint64 magnitude = 0;
    for (const char c : text) {
        const int digit = digitValue(c, base);
        // The check comes before the multiply, so magnitude never passes the qint64 maximum. One
        // more step would exceed the limit exactly when magnitude > (limit - digit) / base.
        if (digit < 0 || magnitude > (limit - quint64(digit)) / quint64(base))
            return std::nullopt;
        magnitude = magnitude * quint64(base) + quint64(digit);
    }
    return negative ? -qint64(magnitude) : qint64(magnitude);
}

std::optional<qint64> parseWholeNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return parseWholeNumber(std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

QList<qint32> valuesFromValueList(const QString& valueList)
{
    QList<qint32> values;
    for (const QString& piece : valueList.split(QLatin1Char(' '))) {
        // Parse failures map to -1 and are dropped together with real negatives. Double blanks
        // leave empty pieces, which also fail, so "1  2..4 0x10" gives [1, 16].
        const qint64 value = parseWholeNumber(piece.trimmed()).value_or(-1);
        if (value >= 0 && value <= std::numeric_limits<qint32>::max())
            values.append(qint32(value));
    }
    return values;
}

}  // namespace lumicor::gsdml

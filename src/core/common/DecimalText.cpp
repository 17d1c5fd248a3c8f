/*
 * Parses signed decimal integers from UTF-16 or UTF-8 text through one template. decimalFault
 * explains a refusal by checking whether the text was made of digits at all.
 */
#include "core/common/DecimalText.h"

#include <algorithm>

namespace lumicor {
namespace {

// These overloads let the template read one UTF-16 unit from either kind of text.
char16_t unit(QChar c)
{
    return c.unicode();
}

char16_t unit(QLatin1Char c)
{
    return c.unicode();
}

// The digits with an optional sign, blanks already trimmed; the text is UTF-16 or ASCII.
template <typename Text>
std::optional<qint64> parseTrimmed(const Text& trimmed)
{
    qsizetype position = 0;
    bool negative = false;
    if (!trimmed.isEmpty() && (unit(trimmed.front()) == u'+' || unit(trimmed.front()) == u'-')) {
        negative = unit(trimmed.front()) == u'-';
        position = 1;
    }
    const qsizetype digits = trimmed.size() - position;
    // The 18-digit limit keeps the value at most 999999999999999999, which is below the qint64
    // maximum, so the loop cannot overflow. A lone sign gives zero digits and nullopt.
    if (digits <= 0 || digits > 18)
        return std::nullopt;
    qint64 value = 0;
    for (; position < trimmed.size(); ++position) {
        const char16_t c = unit(trimmed[position]);
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // For -42, position starts at 1 and value goes from 4 to 42, which is returned as -42.
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

}  // namespace

std::optional<qint64> parseDecimal(QStringView text)
{
    return parseTrimmed(text.trimmed());
}

std::optional<qint64> parseDecimal(QUtf8StringView text)
{
    // Other blanks than ASCII ones are trimmed too: such text takes the UTF-16 way.
    const bool ascii = std::all_of(text.begin(), text.end(), [](auto c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!ascii)
        return parseDecimal(QStringView(QString::fromUtf8(text.data(), text.size())));
    return parseTrimmed(QLatin1String(text.data(), text.size()).trimmed());
}

QString decimalFault(const QString& text)
{
    QStringView digits = QStringView(text).trimmed();
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.mid(1);
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    // Nineteen digits give out of range, while 12a, an empty text or a lone sign give not a
    // number.
    return allDigits ? QStringLiteral("is out of range") : QStringLiteral("is not a number");
}

}  // namespace lumicor

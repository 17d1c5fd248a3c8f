#include "core/common/DecimalText.h"

#include <algorithm>

namespace lumicor {

std::optional<qint64> parseDecimal(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype position = 0;
    bool negative = false;
    if (!trimmed.isEmpty() && (trimmed.front() == u'+' || trimmed.front() == u'-')) {
        negative = trimmed.front() == u'-';
        position = 1;
    }
    const qsizetype digits = trimmed.size() - position;
    if (digits <= 0 || digits > 18)
        return std::nullopt;
    qint64 value = 0;
    for (; position < trimmed.size(); ++position) {
        const char16_t c = trimmed.at(position).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

QString decimalFault(const QString& text)
{
    QStringView digits = QStringView(text).trimmed();
    if (!digits.isEmpty() && (digits.front() == u'+' || digits.front() == u'-'))
        digits = digits.mid(1);
    const bool allDigits =
        !digits.isEmpty() && std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return allDigits ? QStringLiteral("is out of range") : QStringLiteral("is not a number");
}

}  // namespace lumicor

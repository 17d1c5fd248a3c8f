/*
 * Replaces each "%s" or "%d" of format, left to right, with the next value; a field reached after
 * the values run out, and any other "%" text, is copied unchanged.
 */
#include "core/texts/FormatFields.h"

namespace lumicor {

QString formatFields(const QString& format, const QStringList& values)
{
    QString result;
    result.reserve(format.size() + 32);
    qsizetype next = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar ch = format[i];
        const bool field = ch == QLatin1Char('%') && i + 1 < format.size()
            && (format[i + 1] == QLatin1Char('s') || format[i + 1] == QLatin1Char('d'));
        // With format "Row %d of %s" and values {"3"}, the result is "Row 3 of %s".
        if (field && next < values.size()) {
            result += values[next++];
            ++i;
        } else {
            result += ch;
        }
    }
    return result;
}

}  // namespace lumicor

/*
 * Small text checks used across the program: decimal and IPv4 octet parsing, the "TRUE" form of
 * booleans, an ASCII letter-or-digit name test, and a file read into Base64 text. The functions
 * are independent of one another; splitIpv4 builds on decimalOr, and fileToBase64 builds on
 * readFileInside.
 */
#include "core/common/Helpers.h"

#include "core/common/DecimalText.h"
#include "core/common/FileRead.h"

#include <limits>

namespace lumicor {

int decimalOr(const QString& text, int fallback)
{
    const std::optional<qint64> value = parseDecimal(text);
    // parseDecimal gives a 64-bit value, so a number outside int's range, such as 3000000000,
    // gives fallback rather than a wrapped value.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return fallback;
    return static_cast<int>(*value);
}

Ipv4Split splitIpv4(const QString& text)
{
    Ipv4Split result;
    QString rest = text.trimmed();
    // Only the first three dots split. Whatever follows the third dot, further dots included, is
    // the fourth octet, so "1.2.3.4.5" yields "4.5", which is no decimal. Text with fewer than
    // three dots returns with valid false.
    for (int octet = 0; octet < 3; ++octet) {
        const qsizetype dot = rest.indexOf(QLatin1Char('.'));
        if (dot < 0)
            return result;
        result.octets[static_cast<size_t>(octet)] = rest.left(dot).trimmed();
        rest = rest.mid(dot + 1).trimmed();
    }
    result.octets[3] = rest;
    result.valid = true;
    for (const QString& octet : result.octets) {
        // 1000 lies outside 0..255, so an octet that is empty or not a number fails the range
        // check below.
        const int value = decimalOr(octet, 1000);
        if (value < 0 || value > 255)
            result.valid = false;
    }
    return result;
}

bool isOctetInput(const QString& text)
{
    if (text.size() > 3)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // An empty field is accepted so it can be cleared while typing; "256" passes the digit checks
    // but fails here.
    return text.isEmpty() || text.toInt() <= 255;
}

bool isOverOctet(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    // More than three digits are over 255 whatever they are worth ("0300" included: an octet
    // holds up to three).
    return text.size() > 3 || text.toInt() > 255;
}

bool isTrueAsWritten(const QString& text)
{
    return text.toUpper() == QLatin1String("TRUE");
}

bool isTrueText(const QString& text)
{
    return isTrueAsWritten(text.trimmed());
}

bool nameHasOtherCharacters(const QString& text)
{
    for (const QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool upper = c >= QLatin1Char('A') && c <= QLatin1Char('Z');
        const bool lower = c >= QLatin1Char('a') && c <= QLatin1Char('z');
        if (!digit && !upper && !lower)
            return true;
    }
    return false;
}

FileBase64 fileToBase64(const QString& path, const QString& folder, qint64 maxBytes)
{
    const FileRead read = readFileInside(path, folder, maxBytes);
    if (read.status == FileRead::Status::Refused)
        return {{}, read.error};
    return {QString::fromLatin1(read.bytes.toBase64()), {}};
}

}  // namespace lumicor

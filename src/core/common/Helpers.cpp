#include "core/common/Helpers.h"

#include <QFile>

namespace lumicor {

int decimalOr(const QString& text, int fallback)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return fallback;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('+') || c == QLatin1Char('-'));
        if (!sign && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            return fallback;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok, 10);
    return ok ? value : fallback;
}

Ipv4Split splitIpv4(const QString& text)
{
    Ipv4Split result;
    QString rest = text.trimmed();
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
        const int value = decimalOr(octet, 1000);
        if (value < 0 || value > 255)
            result.valid = false;
    }
    return result;
}

bool isTrueText(const QString& text)
{
    return text.trimmed().toUpper() == QLatin1String("TRUE");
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

QString fileToBase64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll().toBase64());
}

}  // namespace lumicor

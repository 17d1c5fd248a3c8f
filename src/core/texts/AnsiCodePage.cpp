/*
 * Turns bytes into text and text into bytes in the Windows ANSI code page. On Windows the system
 * codec is used. Elsewhere a hand-made Windows-1252 mapping is used, which maps 0x00..0x7F and
 * 0xA0..0xFF to the same code and looks up 0x80..0x9F in a 32-entry table.
 */
#include "core/texts/AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

namespace lumicor {
#ifndef Q_OS_WIN
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F; its five undefined codes map to the
// C1 controls of the same number, as Windows does, so every byte survives a round trip.
constexpr std::array<char16_t, 32> windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        // A byte in 0x80..0x9F is replaced through the table; every other byte keeps its own code,
        // as in Latin-1.
        text.append(code >= 0x80 && code < 0xA0 ? QChar(windows1252High[code - 0x80]) : QChar(code));
    }
    return text;
}

char windows1252Byte(char16_t unit)
{
    // These units take the same value as a byte.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return static_cast<char>(unit);
    // Any other unit is looked up in the table, and its position gives the byte 0x80 + i.
    for (size_t i = 0; i < windows1252High.size(); ++i) {
        if (windows1252High[i] == unit)
            return static_cast<char>(0x80 + i);
    }
    // A unit that is neither in the table nor in the same-value ranges, a lone surrogate included,
    // becomes "?".
    return '?';
}

QByteArray encodeWindows1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A surrogate pair is one character, so it yields a single "?" rather than two.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            bytes.append('?');
            ++i;
            continue;
        }
        bytes.append(windows1252Byte(unit.unicode()));
    }
    return bytes;
}

}  // namespace
#endif

QString decodeAnsi(const QByteArray& bytes)
{
#ifdef Q_OS_WIN
    // The system codec gives the machine's own ANSI code page.
    QStringDecoder decoder(QStringDecoder::System);
    return decoder(bytes);
#else
    return decodeWindows1252(bytes);
#endif
}

QByteArray encodeAnsi(const QString& text)
{
#ifdef Q_OS_WIN
    QStringEncoder encoder(QStringEncoder::System);
    return encoder(text);
#else
    return encodeWindows1252(text);
#endif
}

}  // namespace lumicor

/*
 * Turns the bytes of a language file into text and writes its numbered entries into a table of
 * strings. decodeLanguageBytes picks the decoding, and applyLanguageText splits the text into
 * lines and parses each "STRn = text" line. trimBlanks trims both the whole line and its parts. A
 * later line for the same index overwrites an earlier one, and the table never changes size.
 */
#include "core/texts/LanguageFile.h"

#include "core/texts/AnsiCodePage.h"

#include <QStringDecoder>
#include <QStringList>

namespace lumicor {
namespace {

// Trims blanks and control characters at both ends, and nothing else: a no-break space or
// another Unicode space that a translator typed stays part of the text.
QString trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Every code up to 0x20 counts, so tabs and stray control characters are trimmed too.
    auto blankOrControl = [](QChar c) { return c.unicode() <= 0x20; };
    while (begin < end && blankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && blankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin).toString();
}

}  // namespace

QString decodeLanguageBytes(const QByteArray& bytes)
{
    // The UTF-8 mark is tested first, and the mark bytes are dropped before decoding so they never
    // reach the text.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder decoder(QStringDecoder::Utf8);
        return decoder(bytes.mid(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder decoder(QStringDecoder::Utf16LE);
        return decoder(bytes.mid(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16BE);
        return decoder(bytes.mid(2));
    }
    return decodeAnsi(bytes);
}

void applyLanguageText(const QString& text, std::vector<QString>& entries)
{
    static const QChar pilcrow(0x00B6);
    QString normalised = text;
    // "\r\n" and a lone "\r" both become "\n" before splitting, so every line ending gives exactly
    // one break.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = normalised.split(QLatin1Char('\n'));
    for (const QString& rawLine : lines) {
        const QString line = trimBlanks(rawLine);
        if (!line.startsWith(QLatin1String("STR")))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // The character just before "=" (normally the blank) is dropped unread.
        const qsizetype indexLength = equals - 1 - 3;
        // A line such as "STR=x" gives a negative length and is skipped.
        if (indexLength <= 0)
            continue;
        // For "STR12 = Hello", "=" is at position 6, so the index text is the two characters from
        // position 3, "12".
        const QString indexText = trimBlanks(QStringView(line).mid(3, indexLength));
        bool isNumber = false;
        const int index = indexText.toInt(&isNumber, 10);
        // Indexes outside the entries are ignored, so a file can only fill slots that already
        // exist.
        if (!isNumber || index < 0 || index >= static_cast<int>(entries.size()))
            continue;
        QString value = trimBlanks(QStringView(line).mid(equals + 1));
        if (value.isEmpty())
            continue;
        // "/#/" starts a comment; a value that held only a comment is skipped rather than clearing
        // the entry.
        const qsizetype comment = value.indexOf(QLatin1String("/#/"));
        if (comment >= 0) {
            value = trimBlanks(QStringView(value).left(comment));
            if (value.isEmpty())
                continue;
        }
        // A pilcrow marks where the text starts and ends, so "¶  Next  ¶" keeps its inner blanks
        // as "  Next  "; anything after the closing pilcrow is dropped.
        if (value.startsWith(pilcrow))
            value.remove(0, 1);
        const qsizetype fence = value.indexOf(pilcrow);
        if (fence >= 0)
            value.truncate(fence);
        entries[static_cast<size_t>(index)] = value;
    }
}

}  // namespace lumicor

/*
 * Checks how language files are decoded and applied to the text catalogue. Bytes are decoded by
 * their BOM as UTF-8 or UTF-16 LE or BE, and taken as Windows-1252 without one. applyLanguageText
 * then sets entries from "STRn = text" lines in file order, cutting "/#/" comments and honouring a
 * pilcrow fence. Catalogue::loadLanguage starts each load from the built-in English texts, applies
 * the named file or falls back to English.lng, and returns the language it used.
 */
#include "core/texts/Catalogue.h"
#include "core/texts/LanguageFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace lumicor {
namespace {

using testing::writeFile;

const QString English = QStringLiteral("English");

// Encodes without a byte order mark; the cases prepend the BOM bytes themselves.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// Windows-1252 for the characters this test uses: Latin-1 and the euro sign.
QByteArray windows1252(const QString& text)
{
    // Latin-1 code points map to the same byte and the euro sign to 0x80. The expectation catches
    // any other character being added to the lines.
    QByteArray bytes;
    for (const QChar c : text) {
        EXPECT_TRUE(c.unicode() <= 0xFF || c.unicode() == 0x20AC) << int(c.unicode());
        bytes.append(c.unicode() == 0x20AC ? '\x80' : static_cast<char>(c.unicode()));
    }
    return bytes;
}

// The same translation in every encoding: accented letters, a pilcrow fence and the euro sign.
// Each encoding uses another line separator, so all three are read too.
TEST(LanguageFile, EveryEncodingIsDecoded)
{
    const QString lines[] = {
        QStringLiteral("; Italiano"),
        QStringLiteral("STR15 = Nuova configurazione \u00E0\u00E8\u00E9\u00F2\u00F9"),
        QStringLiteral("STR9 = \u00B6Nessuna configurazione aperta \u00B6"),
        QStringLiteral("STR12 = Prezzo in \u20AC"),
    };
    struct EncodingCase {
        const char* name;
        QByteArray bytes;
    };
    // Three line separators, one per non-UTF-8 encoding, so each kind of line break is also read.
    const QString crlf = QStringList(std::begin(lines), std::end(lines)).join(QStringLiteral("\r\n"));
    const QString lf = QStringList(std::begin(lines), std::end(lines)).join(QLatin1Char('\n'));
    const QString cr = QStringList(std::begin(lines), std::end(lines)).join(QLatin1Char('\r'));
    const EncodingCase cases[] = {
        {"UTF-8 with BOM", QByteArray("\xEF\xBB\xBF") + crlf.toUtf8()},
        {"UTF-16 LE with BOM", QByteArray("\xFF\xFE") + utf16(lf, QStringConverter::Utf16LE)},
        {"UTF-16 BE with BOM", QByteArray("\xFE\xFF") + utf16(cr, QStringConverter::Utf16BE)},
        {"Windows-1252 without BOM", windows1252(crlf)},
    };
    for (const EncodingCase& c : cases) {
        // A fresh folder and catalogue per encoding, so no case sees another's file.
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Italiano.lng")), c.bytes);
        Catalogue catalogue;
        EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Italiano")), QStringLiteral("Italiano"))
            << c.name;
        EXPECT_EQ(catalogue.text(15), QStringLiteral("Nuova configurazione \u00E0\u00E8\u00E9\u00F2\u00F9")) << c.name;
        // The pilcrow fence keeps the trailing blank that trimming would otherwise remove.
        EXPECT_EQ(catalogue.text(9), QStringLiteral("Nessuna configurazione aperta ")) << c.name;
        EXPECT_EQ(catalogue.text(12), QStringLiteral("Prezzo in \u20AC")) << c.name;
        // Entry 16 is not in the file and keeps its English text.
        EXPECT_EQ(catalogue.text(16), QStringLiteral("Open Configuration")) << c.name;
    }
}

struct LineCase {
    const char* line;
    int index;                     // the entry the line is expected to set
    std::optional<QString> value;  // nullopt: the line is ignored
};

// Each line is applied alone to the English table; exactly the expected entry may change.
TEST(LanguageFile, LineRules)
{
    const QString pilcrow(QChar(0x00B6));
    // Dropping the character before "=" turns "STR12=" into "STR1" and "STR5=" into "STR", which
    // has no index. The index is read after STR with blanks allowed, and 2899 is the last
    // accepted, 2900 is not.
    const LineCase cases[] = {
        {"STR12 = Informazioni", 12, QStringLiteral("Informazioni")},
        {"STR12  = two blanks before the sign", 12, QStringLiteral("two blanks before the sign")},
        // The character before "=" is dropped unread, whatever it is.
        {"STR12=no blank", 1, QStringLiteral("no blank")},
        {"STR5=no blank and one digit", 5, std::nullopt},
        {"STR 12 = blank after STR", 12, QStringLiteral("blank after STR")},
        {" \t STR0 = Anfang \t ", 0, QStringLiteral("Anfang")},
        {"STR15 = Neue Konfiguration /#/ button caption", 15, QStringLiteral("Neue Konfiguration")},
        {"STR15 = /#/ only a comment", 15, std::nullopt},
        {"STR15 = ", 15, std::nullopt},
        {"STR15 = a /#/ b /#/ c", 15, QStringLiteral("a")},
        {"STR9 = \u00B6None Configuration Opened \u00B6", 9, QStringLiteral("None Configuration Opened ")},
        {"STR9 = \u00B6  both ends  \u00B6 after the fence", 9, QStringLiteral("  both ends  ")},
        {"STR9 = \u00B6", 9, QString()},
        {"STR9 = cut\u00B6here", 9, QStringLiteral("cut")},
        {"STR9 = \u00B6kept /#/ comment \u00B6", 9, QStringLiteral("kept")},
        {"STR9 = a = b", 9, QStringLiteral("a = b")},
        {"STR9 = keeps\u00A0no-break\u00A0", 9, QStringLiteral("keeps\u00A0no-break\u00A0")},
        {"STR2899 = last", 2899, QStringLiteral("last")},
        {"STR2900 = beyond the end", 0, std::nullopt},
        {"STR-1 = negative", 1, std::nullopt},
        {"STRx = not a number", 0, std::nullopt},
        {"STR1x = not a number", 1, std::nullopt},
        {"STR = no index", 0, std::nullopt},
        {"STR12 no equals sign", 12, std::nullopt},
        {"str12 = lower case", 12, std::nullopt},
        {"; STR12 = a comment line", 12, std::nullopt},
        {"Italiano", 0, std::nullopt},
    };
    const std::vector<QString>& english = Catalogue::builtIn();
    for (const LineCase& c : cases) {
        // Each line is applied to a fresh copy of the English table, so only that line's effect is
        // seen; the index is ignored when no value is expected.
        std::vector<QString> entries = english;
        applyLanguageText(QString::fromUtf8(c.line), entries);
        std::vector<QString> expected = english;
        if (c.value)
            expected[static_cast<size_t>(c.index)] = *c.value;
        EXPECT_EQ(entries, expected) << c.line;
    }
}

TEST(LanguageFile, LinesApplyInFileOrder)
{
    std::vector<QString> entries = Catalogue::builtIn();
    // A later line overrides an earlier one. An empty line and a line left empty after its comment
    // change nothing, and "\r", "\r\n" and "\n" all end lines.
    applyLanguageText(QStringLiteral("Header line\r\nSTR12 = first\r\n\r\nSTR12 = second\rSTR13 = Opzioni\n"
                                     "STR12 = /#/ ignored, keeps the second\n"),
                      entries);
    EXPECT_EQ(entries[12], QStringLiteral("second"));
    EXPECT_EQ(entries[13], QStringLiteral("Opzioni"));
    // An entry the text never names keeps its English value.
    EXPECT_EQ(entries[14], QStringLiteral("Close Configurator"));
}

TEST(LanguageFile, MissingFileFallsBackToEnglish)
{
    QTemporaryDir folder;
    Catalogue catalogue;

    // No file at all: English texts, English name.
    EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Deutsch")), English);
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Begin"));

    // A language whose file exists is applied and keeps its name.
    writeFile(folder.filePath(QStringLiteral("Deutsch.lng")), "STR0 = Anfang\r\n");
    // Loading again starts from English, so a text set by an earlier load does not carry over.
    EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Deutsch")), QStringLiteral("Deutsch"));
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Anfang"));
    EXPECT_EQ(catalogue.text(1), QStringLiteral("Step 1"));

    // Without its file the catalogue starts again from English and reads English.lng.
    writeFile(folder.filePath(QStringLiteral("English.lng")), "STR1 = Step one\r\n");
    // The missing language falls back to English and still applies English.lng, so entry 1 changes
    // while entry 0 reverts.
    EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Francais")), English);
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Begin"));
    EXPECT_EQ(catalogue.text(1), QStringLiteral("Step one"));

    // A folder that does not exist behaves like an empty one.
    EXPECT_EQ(catalogue.loadLanguage(folder.filePath(QStringLiteral("missing")), QStringLiteral("Deutsch")), English);
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Begin"));
    EXPECT_EQ(catalogue.text(1), QStringLiteral("Step 1"));
}

TEST(LanguageFile, ShippedItalianFileTranslatesTheMainWindowAndDialogs)
{
    const QString folder = QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE")));
    // The shipped file must start with a UTF-8 byte order mark.
    ASSERT_TRUE(testing::readFile(folder + QStringLiteral("/Italiano.lng")).startsWith("\xEF\xBB\xBF"));
    Catalogue catalogue;
    ASSERT_EQ(catalogue.loadLanguage(folder, QStringLiteral("Italiano")), QStringLiteral("Italiano"));
    EXPECT_EQ(catalogue.text(15), QStringLiteral("Nuova configurazione"));
    EXPECT_EQ(catalogue.text(9), QStringLiteral("Nessuna configurazione aperta "));
    EXPECT_EQ(catalogue.text(11), QStringLiteral("Configurazione aperta del convertitore: "));
    EXPECT_EQ(catalogue.text(103), QStringLiteral("OK"));
    EXPECT_EQ(catalogue.text(205), QStringLiteral("Selezionare da questo elenco la configurazione da aprire"));

    // The file sets every text of the main window and the two dialogs, and nothing else.
    const QString unset = QStringLiteral("\x01unset");
    std::vector<QString> entries(Catalogue::Size, unset);
    applyLanguageText(decodeLanguageBytes(testing::readFile(folder + QStringLiteral("/Italiano.lng"))), entries);
    for (int index = 0; index < Catalogue::Size; ++index) {
        const bool ownBlock = index < 300;
        const bool hasText = Catalogue::builtIn()[static_cast<size_t>(index)] != QStringLiteral(" ");
        // Entries below 300 that have a built-in text must be set. A built-in " " marks an empty
        // slot, and those slots and every entry from 300 up must stay untouched.
        EXPECT_EQ(entries[static_cast<size_t>(index)] != unset, ownBlock && hasText) << index;
    }
}

}  // namespace
}  // namespace lumicor

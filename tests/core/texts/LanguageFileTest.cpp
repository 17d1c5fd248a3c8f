#include "core/texts/Catalogue.h"
#include "core/texts/LanguageFile.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace lumicor {
namespace {

using testing::writeFile;

const QString English = QStringLiteral("English");

QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return encoder(text);
}

// Windows-1252 for the characters this test uses: Latin-1 and the euro sign.
QByteArray windows1252(const QString& text)
{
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
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Italiano.lng")), c.bytes);
        Catalogue catalogue;
        EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Italiano")), QStringLiteral("Italiano"))
            << c.name;
        EXPECT_EQ(catalogue.text(15), QStringLiteral("Nuova configurazione \u00E0\u00E8\u00E9\u00F2\u00F9")) << c.name;
        EXPECT_EQ(catalogue.text(9), QStringLiteral("Nessuna configurazione aperta ")) << c.name;
        EXPECT_EQ(catalogue.text(12), QStringLiteral("Prezzo in \u20AC")) << c.name;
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
    applyLanguageText(QStringLiteral("Header line\r\nSTR12 = first\r\n\r\nSTR12 = second\rSTR13 = Opzioni\n"
                                     "STR12 = /#/ ignored, keeps the second\n"),
                      entries);
    EXPECT_EQ(entries[12], QStringLiteral("second"));
    EXPECT_EQ(entries[13], QStringLiteral("Opzioni"));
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
    EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Deutsch")), QStringLiteral("Deutsch"));
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Anfang"));
    EXPECT_EQ(catalogue.text(1), QStringLiteral("Step 1"));

    // Without its file the catalogue starts again from English and reads English.lng.
    writeFile(folder.filePath(QStringLiteral("English.lng")), "STR1 = Step one\r\n");
    EXPECT_EQ(catalogue.loadLanguage(folder.path(), QStringLiteral("Francais")), English);
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Begin"));
    EXPECT_EQ(catalogue.text(1), QStringLiteral("Step one"));

    // A folder that does not exist behaves like an empty one.
    EXPECT_EQ(catalogue.loadLanguage(folder.filePath(QStringLiteral("missing")), QStringLiteral("Deutsch")), English);
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Begin"));
    EXPECT_EQ(catalogue.text(1), QStringLiteral("Step 1"));
}

struct LocaleCase {
    const char* chosen;     // the language asked for
    const char* fileName;   // the one file in the folder, if any
    const char* content;
    const char* locale;     // the locale expected of the catalogue
};

// The locale a language file names in entry 2800 wins; a file that names none (or a blank one)
// gets the locale its name is known by, and an unknown name gets English.
TEST(LanguageFile, LocaleOfTheLoadedLanguage)
{
    const LocaleCase cases[] = {
        {"Italiano", "Italiano.lng", "STR0 = Inizio\n", "it"},
        {"italiano", "italiano.lng", "STR0 = Inizio\n", "it"},
        {"Brasileiro", "Brasileiro.lng", "STR2800 = pt_BR\n", "pt_BR"},
        {"Deutsch", "Deutsch.lng", "STR2800 = de_CH /#/ Swiss German\n", "de_CH"},
        {"Deutsch", "Deutsch.lng", "STR2800 = \xB6\xB6\n", "de"},
        {"Klingon", "Klingon.lng", "STR0 = x\n", "en"},
        {"Francais", nullptr, "", "en"},
        {"Francais", "English.lng", "STR2800 = en_GB\n", "en_GB"},
    };
    for (const LocaleCase& c : cases) {
        QTemporaryDir folder;
        if (c.fileName)
            writeFile(folder.filePath(QLatin1String(c.fileName)), c.content);
        Catalogue catalogue;
        catalogue.loadLanguage(folder.path(), QLatin1String(c.chosen));
        EXPECT_EQ(catalogue.locale(), QLatin1String(c.locale)) << c.chosen << " " << c.content;
        EXPECT_EQ(catalogue.text(Catalogue::LocaleEntry), QLatin1String(c.locale)) << c.chosen << " " << c.content;
    }
}

// The format fields of a text in order: "%s", "%d", "%1", ...
QStringList formatFields(const QString& text)
{
    static const QRegularExpression field(QStringLiteral("%(\\d+|[-+ #0-9.]*[a-zA-Z])"));
    QStringList fields;
    for (const QRegularExpressionMatch& match : field.globalMatch(text))
        fields << match.captured();
    return fields;
}

bool startsBlank(const QString& text) { return !text.isEmpty() && text.front().isSpace(); }
bool endsBlank(const QString& text) { return !text.isEmpty() && text.back().isSpace(); }

// The shipped Italian file translates every entry that has an English text, and only those.
// Texts joined with values keep their blanks at both ends, and the format fields stay, in order.
// After new English entries are added, the first list names the ones still to translate.
TEST(LanguageFile, ShippedItalianFileIsComplete)
{
    const QString folder = QDir::cleanPath(testing::testData(QStringLiteral("../../data/LANGUAGE")));
    const QByteArray bytes = testing::readFile(folder + QStringLiteral("/Italiano.lng"));
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QString unset = QStringLiteral("\x01unset");
    std::vector<QString> italian(Catalogue::Size, unset);
    applyLanguageText(decodeLanguageBytes(bytes), italian);

    QStringList untranslated, withoutEnglish, blanksLost, fieldsLost;
    for (int index = 0; index < Catalogue::Size; ++index) {
        const QString& english = Catalogue::builtIn()[static_cast<size_t>(index)];
        const QString& translated = italian[static_cast<size_t>(index)];
        const QString entry = QString::number(index);
        if (english.trimmed().isEmpty()) {
            if (translated != unset)
                withoutEnglish << entry;
        } else if (translated == unset) {
            untranslated << entry;
        } else {
            if (startsBlank(english) != startsBlank(translated) || endsBlank(english) != endsBlank(translated))
                blanksLost << entry;
            if (formatFields(english) != formatFields(translated))
                fieldsLost << entry;
        }
    }
    EXPECT_EQ(untranslated.join(QStringLiteral(", ")).toStdString(), "") << "entries without an Italian line";
    EXPECT_EQ(withoutEnglish.join(QStringLiteral(", ")).toStdString(), "") << "Italian lines for entries without a text";
    EXPECT_EQ(blanksLost.join(QStringLiteral(", ")).toStdString(), "") << "blanks at the ends not kept";
    EXPECT_EQ(fieldsLost.join(QStringLiteral(", ")).toStdString(), "") << "format fields lost or reordered";

    Catalogue catalogue;
    ASSERT_EQ(catalogue.loadLanguage(folder, QStringLiteral("Italiano")), QStringLiteral("Italiano"));
    EXPECT_EQ(catalogue.locale(), QStringLiteral("it"));
    EXPECT_EQ(catalogue.text(15), QStringLiteral("Nuova configurazione"));
    EXPECT_EQ(catalogue.text(9), QStringLiteral("Nessuna configurazione aperta "));
    EXPECT_EQ(catalogue.text(1937), QStringLiteral("Errore riga "));
    EXPECT_EQ(catalogue.text(2526), QStringLiteral("Errore riga %d!! L'endpoint non può iniziare con la barra rovesciata \"\\\""));
    EXPECT_EQ(catalogue.text(2635),
              QStringLiteral("!! [BACnet in lettura] La lunghezza con la variabile \"Analog Input\" deve essere compresa tra 1 e 4"));
}

}  // namespace
}  // namespace lumicor

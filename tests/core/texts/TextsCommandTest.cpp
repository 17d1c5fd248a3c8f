/*
 * Runs the "texts" command of lumicor-cli in-process and parses its output, one "index<TAB>text"
 * line per catalogue entry, with backslash, tab and newline escaped. It checks sample built-in
 * texts and blank slots, that the Modbus write column hints are filled and distinct, and that
 * --language with --language-dir applies a language file. It also checks that an unknown or
 * malformed language name fails with a list of the available languages.
 */
#include "cli/Cli.h"
#include "core/texts/Catalogue.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>

namespace lumicor {
namespace {

// Undoes the escapes of the command: a backslash followed by a backslash, "t" or "n".
QString unescaped(const QString& printed)
{
    // Any escaped character other than "t" or "n" stands for itself, so "\\\\" gives one
    // backslash. A backslash at the very end is kept as it is.
    QString text;
    for (qsizetype i = 0; i < printed.size(); ++i) {
        if (printed.at(i) == QLatin1Char('\\') && i + 1 < printed.size()) {
            const QChar next = printed.at(++i);
            text.append(next == QLatin1Char('t') ? QChar('\t') : next == QLatin1Char('n') ? QChar('\n') : next);
        } else {
            text.append(printed.at(i));
        }
    }
    return text;
}

// Runs "lumicor-cli texts" with extra arguments and returns index -> text as printed, escapes
// undone.
std::map<int, QString> printedTexts(const QStringList& extra = {}, QString* raw = nullptr)
{
    // Output and errors go to in-memory streams, and the error text is printed if the command does
    // not succeed.
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);
    EXPECT_EQ(cli::run(QStringList{QStringLiteral("texts")} + extra, out, err), cli::Success) << errors.toStdString();
    out.flush();
    std::map<int, QString> texts;
    const QStringList lines = output.split(QLatin1Char('\n'));
    // Splitting on the final line break adds one empty piece, hence Size + 1.
    EXPECT_EQ(lines.size(), Catalogue::Size + 1);  // one line per entry and the final line break
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        // Skips that last empty piece and any line without an index before a tab.
        if (tab > 0)
            texts[line.left(tab).toInt()] = unescaped(line.mid(tab + 1));
    }
    // The raw output lets a test check the escaped form before unescaping.
    if (raw)
        *raw = output;
    return texts;
}

struct TextCase {
    int index;
    const char* text;
};

// Representative entries of every block: plain texts, trailing blanks, quotes, a backslash,
// format fields, texts spelled out from a pattern, and the texts chosen for empty slots.
const TextCase builtInCases[] = {
    {0, "Begin"},
    {8, "Step 8"},
    {9, "None Configuration Opened "},
    {23, "Open an exists configuration"},
    {71, "The PROFINET catalogue is still loading. Please try again in a moment."},
    {106, "Error! Name project is not valid because directory already exists"},
    {202, "List of Avaliable Configurations"},
    {306, " / "},
    {316, "Do you want to change the Language from "},
    {420, "Fourth Fourth byte of IP Address"},
    {488, "Insert the Client Persistence Time expressed "},
    {496, "Error Ethernet Interfaces!! (Ethernet 0) SubNet Mask 4 must be between 0 and 255"},
    {517, "Error Ethernet Interfaces!! (Ethernet 1) GATEWAY IP 4 must be between 0 and 255"},
    {671, "Enable Physical SIM "},
    {762, "Error PROFINET!! Number Bytes Input must be between 0 and %d"},
    {787, "Error PROFINET Master!! Gateway IP 4 must be between 0 and 255"},
    {789, "Error PROFINET Master!! Name of Station must be used only \"0\"..\"9\", \"a\"..\"z\", \"-\" and \".\" characters"},
    {818, "Error Modbus TCP Master!! SUBNET Mask 4 must be between 0 and 255"},
    {843, "Error HTTP/REST!! Password cannot be empty"},
    {854, "Error BACnet!! Gateway IP 1 must be between 0 and 255"},
    {861, "Error BACnet!! Device Name must contain only letters (A-Z, a-z) and digits (0-9)"},
    {866, "Error BACnet!! Network must be between 1 and 65534"},
    {1229, "Serch Ombrix Device in Network"},
    {1237, "Error!!! Check the Ip Address"},
    {1300, "Row Already used. Do you want to overwrite the values?"},
    {1305, "File already exists. Do you want to overwrite?"},
    {1449, "User : %s - Row Number : %d - Error in Topic"},
    {1451, "User Name : "},
    {1556, "!! [MQTT Publish] Position must be beetween 0 and "},
    {1560, "!! [MQTT Subscribe] Dimension must be major of 0"},
    {1579, "!! [MQTT Subscribe] Input Template not Correct, Check the Keywords"},
    {1604, "!! [MQTT Publish] QoS must be selected"},
    {1605, "!! [MQTT Subscribe] QoS must be selected"},
    {1726, "Description for the M-Bus meter (defined in the section \u201CM-Bus\u201D)"},
    {1774, "DALI Sensor"},
    {1835, "Enable/Disable the MQTT Outpoing Retain"},
    {1851, "Mnemonic"},
    {1857, "Insert the Description"},
    {1872, "Do you want to delete the selected topic?"},
    {1873, "Select a Valid Topic"},
    {1923, "Num Input"},
    {1948, "Error!! The Total Number of Input Bytes must be between 0 and "},
    {2033, "Update Time must be major or equal to "},
    {2037, "Automatic new session when StationProblemIndicator is active"},
    {2125, "Different Word"},
    {2207, "Insert a PROFINET Device in Catalog"},
    {2208, "Error!! The GSDML File cannot be added to the Catalog: "},
    {2362, "Topic"},
    {2358, "!! [Modbus Write] Position must be between 0 and "},
    {2401, "Swap Word"},
    {2526, "Error row %d!! Endpoints cannot be start with backslash \"\\\""},
    {2529, "Are you sure to delete the Row number %d?"},
    {2610, "Confirm and save the SNMP Trap List"},
    {2630, "Swap"},
    {2643, "!! [BACnet in Read] Length with variable \"Access Door\" must be equal to 1"},
    {2653, "!! [BACnet in Write] Length with variable \"Integer Value\" must be between 1 and 4"},
    {2662, "Swap Word"},
    {2708, "Select Engineering Unit"},
    {2800, "en"},
    {2804, "Confirm"},
    {72, "MQTT Set Bridges"},
    {331, "Software Lumicor "},
    {2805, "Copy"},
    {2831, " in \"%s\""},
    {2856, " Nothing was imported."},
};

// Slots without a text: the rest of each block, hints never given a text, the unused blocks.
const int blankIndexes[] = {89, 99, 111, 208, 299, 322, 870, 900, 1199, 1238, 1304, 1459, 1519, 1603, 1606, 1709,
                            1866, 1874, 1951, 2099, 2131, 2240, 2345, 2406, 2525, 2530, 2670, 2709, 2799, 2894};

TEST(TextsCommand, PrintsTheBuiltInTexts)
{
    QString raw;
    const std::map<int, QString> texts = printedTexts({}, &raw);
    // Every catalogue index must appear exactly once.
    ASSERT_EQ(texts.size(), size_t(Catalogue::Size));
    // The backslash in entry 2526 is printed doubled, as an escape.
    EXPECT_TRUE(raw.contains(QStringLiteral("\n2526\tError row %d!! Endpoints cannot be start with backslash \"\\\\\"\n")));
    for (const TextCase& c : builtInCases)
        EXPECT_EQ(texts.at(c.index), QString::fromUtf8(c.text)) << c.index;
    for (const int index : blankIndexes)
        EXPECT_EQ(texts.at(index), QStringLiteral(" ")) << index;
}

TEST(TextsCommand, ModbusWriteColumnHintsAreFilled)
{
    const std::map<int, QString> texts = printedTexts();
    QStringList hints;
    // The hints at 2383 to 2397 plus 2403 make 16 texts, all non-blank and, by the set size, all
    // different.
    for (int index = 2383; index <= 2397; ++index)
        hints << texts.at(index);
    hints << texts.at(2403);
    for (const QString& hint : hints)
        EXPECT_FALSE(hint.trimmed().isEmpty()) << hints.indexOf(hint);
    EXPECT_EQ(QSet<QString>(hints.begin(), hints.end()).size(), hints.size()) << "one hint per column";
}

TEST(TextsCommand, PrintsTheTextsOfALanguage)
{
    QTemporaryDir folder;
    // A UTF-8 file with a BOM whose entry 1500 is fenced by pilcrows, so its surrounding blanks
    // are kept.
    testing::writeFile(folder.filePath(QStringLiteral("Deutsch.lng")),
                       "\xEF\xBB\xBFSTR0 = Anfang\r\nSTR1500 = \xC2\xB6 MQTT-Themen \xC2\xB6\r\n");
    const std::map<int, QString> texts =
        printedTexts({QStringLiteral("--language"), QStringLiteral("Deutsch"), QStringLiteral("--language-dir"),
                      folder.path()});
    EXPECT_EQ(texts.at(0), QStringLiteral("Anfang"));
    EXPECT_EQ(texts.at(1500), QStringLiteral(" MQTT-Themen "));
    EXPECT_EQ(texts.at(1501), QStringLiteral("Set MQTT Topics"));
    // The file does not set entry 2800, yet it reads "de" rather than the built-in "en".
    EXPECT_EQ(texts.at(2800), QStringLiteral("de")) << "the locale the language is known by";
}

// A language that is not there is an error naming the ones that are; English is always there.
TEST(TextsCommand, UnknownLanguageListsTheAvailableOnes)
{
    QTemporaryDir folder;
    testing::writeFile(folder.filePath(QStringLiteral("Deutsch.lng")), "STR0 = Anfang\r\n");
    testing::writeFile(folder.filePath(QStringLiteral("Italiano.lng")), "STR0 = Inizio\r\n");
    // A name that is unknown, that holds a path part, or that is empty is refused the same way.
    for (const char* name : {"Klingon", "../Deutsch", ""}) {
        const testing::CliRun run = testing::runCli(
            {QStringLiteral("texts"), QStringLiteral("--language"), QLatin1String(name), QStringLiteral("--language-dir"), folder.path()});
        EXPECT_EQ(run.status, cli::Failure) << name;
        EXPECT_TRUE(run.out.isEmpty()) << name;
        EXPECT_TRUE(run.err.startsWith(QStringLiteral("lumicor-cli texts: no language ")));
        // English is listed though the folder has no English.lng, and the names come in sorted
        // order.
        EXPECT_TRUE(run.err.endsWith(QStringLiteral("; the languages are: Deutsch, English, Italiano\n"))) << run.err.toStdString();
    }
    // English loads from the same folder without a file of its own.
    EXPECT_EQ(printedTexts({QStringLiteral("--language"), QStringLiteral("English"), QStringLiteral("--language-dir"),
                            folder.path()})
                  .at(0),
              QStringLiteral("Begin"));
}

}  // namespace
}  // namespace lumicor

/*
 * Tests the table export and import commands against a full project written fresh into a temporary
 * folder for each test. The fixture wraps both commands per table and variant. refusedImport
 * checks that a rejected import exits with 1 and leaves the table's project file byte for byte as
 * it was. The tests cover round trips through CSV and workbooks, other column orders and
 * spellings, faults named by line and column, repeated titles, unreadable inputs, imports without
 * rows and exit statuses.
 */
#include "core/app/ProjectFiles.h"
#include "core/common/FileRead.h"
#include "core/project/ProjectTables.h"
#include "core/tables/CsvText.h"
#include "support/CliRunner.h"
#include "support/ExchangeProject.h"
#include "support/TestFiles.h"
#include "support/WorkbookTool.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumicor {
namespace {

using testing::readFile;
using testing::runCli;
using testing::writeFile;

// The byte-order mark every export must begin with; it is 3 bytes long, hence the mid(3) calls
// below.
const QByteArray bom("\xEF\xBB\xBF");

class TableExchangeTest : public ::testing::Test {
protected:
    // Each test starts from the full project that writeFullProject puts in this test's own
    // temporary folder.
    TableExchangeTest() { testing::writeFullProject(project()); }

    QString project() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    // Maps a table's name to the project file that holds it, through findProjectTable.
    QString projectFile(const char* table) const { return path(findProjectTable(QLatin1String(table))->fileName); }

    testing::CliRun exportTable(const char* table, int variant, const QString& csv)
    {
        return runCli({"table", "export", "--variant", QString::number(variant), project(), table, csv});
    }
    testing::CliRun importTable(const char* table, int variant, const QString& csv)
    {
        return runCli({"table", "import", "--variant", QString::number(variant), project(), table, csv});
    }
    // Imports the CSV text and expects a refusal that leaves the project file as it was.
    QString refusedImport(const char* table, int variant, const QByteArray& csv)
    {
        // Read before the import, so any write shows up as a difference, even one that leaves the
        // file valid.
        const QByteArray before = readFile(projectFile(table));
        // Always in.csv, so the expected messages name path("in.csv").
        writeFile(path("in.csv"), csv);
        const testing::CliRun run = importTable(table, variant, path("in.csv"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(readFile(projectFile(table)), before);
        return run.err;
    }

    QTemporaryDir dir;
};

// The first import writes each check box as "Y" or "N" (the project's files hold empty ones);
// from then on export and import change nothing.
TEST_F(TableExchangeTest, ExportThenImportOfEveryTableGivesTheSameProjectFile)
{
    // Each table with a variant it applies to; the size check keeps this list covering every
    // project table.
    const std::vector<std::pair<const char*, int>> tables = {
        {"bacnet-read", 9}, {"bacnet-write", 9}, {"modbus-read", 103}, {"modbus-write", 103}, {"http-rest", 103},
        {"publish", 9},     {"subscribe", 9},    {"broker-users", 9},  {"bridges", 9}, {"profinet-mapping", 27}};
    ASSERT_EQ(tables.size(), projectTables().size());
    for (const auto& [table, variant] : tables) {
        SCOPED_TRACE(table);
        ASSERT_EQ(exportTable(table, variant, path("out.csv")).status, 0);
        const QByteArray csv = readFile(path("out.csv"));
        EXPECT_TRUE(csv.startsWith(bom));
        // A title line and at least two rows, each ending in CRLF.
        EXPECT_GE(csv.count("\r\n"), 3);
        const testing::CliRun run = importTable(table, variant, path("out.csv"));
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        // A clean import writes nothing to standard error, not even a warning.
        EXPECT_EQ(run.err.toStdString(), "");
        const QByteArray imported = readFile(projectFile(table));
        ASSERT_EQ(exportTable(table, variant, path("again.csv")).status, 0);
        // The second export must equal the first byte for byte, and the second import must leave
        // the file as the first import wrote it.
        EXPECT_EQ(readFile(path("again.csv")), csv);
        ASSERT_EQ(importTable(table, variant, path("again.csv")).status, 0);
        EXPECT_EQ(readFile(projectFile(table)), imported);
    }
}

// openpyxl, an independent implementation, reads each table's workbook as the CSV file holds it:
// one sheet named after the table, every cell text under the titles; and a workbook it writes
// imports as the CSV file does.
TEST_F(TableExchangeTest, EveryTableExchangesWorkbooksThatAnIndependentProgramReadsAndWrites)
{
    for (const ProjectTable& table : projectTables()) {
        const std::string name = table.name.toStdString();
        SCOPED_TRACE(name);
        // The first of variants 9, 103 and 27 that the table applies to.
        const int variant = tableAppliesTo(table, 9) ? 9 : tableAppliesTo(table, 103) ? 103 : 27;
        ASSERT_EQ(exportTable(name.c_str(), variant, path("out.csv")).status, 0);
        ASSERT_EQ(importTable(name.c_str(), variant, path("out.csv")).status, 0);
        const QByteArray fromCsv = readFile(projectFile(name.c_str()));
        std::vector<QStringList> records;
        // The expected rows: each record's fields from the exported CSV, titles first.
        for (const SheetRecord& record : parseCsv(readFile(path("out.csv"))).records)
            records.push_back(record.fields);

        const testing::CliRun exported = exportTable(name.c_str(), variant, path("out.xlsx"));
        ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
        const testing::WorkbookToolRun read = testing::runWorkbookTool({"read", path("out.xlsx")});
        ASSERT_TRUE(read.ok) << read.error.toStdString();
        const QJsonObject book = read.json.object();
        EXPECT_EQ(book["name"].toString(), table.name);
        // The pane is frozen at A2, so the title row stays in view, and the titles are bold.
        EXPECT_EQ(book["frozen"].toString(), "A2");
        EXPECT_TRUE(book["headerBold"].toBool());
        QJsonArray rows;
        std::vector<QStringList> seen;
        for (const QJsonValue& row : book["rows"].toArray()) {
            QStringList cells;
            QJsonArray values;
            for (const QJsonValue& cell : row.toArray()) {
                const QString value = cell["value"].isNull() ? QString() : cell["value"].toString();
                // Every non-empty cell must be a string cell, so a text such as "007" or a date
                // cannot be read back as another value.
                EXPECT_TRUE(value.isEmpty() || cell["type"].toString() == "s") << value.toStdString();
                cells << value;
                values.append(value);
            }
            // A workbook row may carry trailing empty cells the CSV record lacks; they are dropped
            // only past the record's length. A record of 5 fields against a row read as 8 cells,
            // the last 3 empty, is cut to 5, while a record whose own last fields are empty keeps
            // them.
            while (!cells.isEmpty() && cells.last().isEmpty() && cells.size() > records.at(seen.size()).size())
                cells.removeLast();
            seen.push_back(cells);
            // values keeps the untrimmed row, and that is what goes into the new workbook.
            rows.append(values);
        }
        EXPECT_EQ(seen, records);

        // The external tool writes a workbook from the rows as read, and importing it must give
        // the project file the CSV import gave.
        const testing::WorkbookToolRun written = testing::runWorkbookTool(
            {"write", path("in.xlsx"), QString::fromUtf8(QJsonDocument(rows).toJson(QJsonDocument::Compact))});
        ASSERT_TRUE(written.ok) << written.error.toStdString();
        const testing::CliRun imported = importTable(name.c_str(), variant, path("in.xlsx"));
        EXPECT_EQ(imported.status, 0) << imported.err.toStdString();
        EXPECT_EQ(readFile(projectFile(name.c_str())), fromCsv);
    }
}

// A workbook opened and saved by a spreadsheet program, as a workbook or as CSV, imports as it
// was exported: the text cells stay text ("007", "1E3", "3/4", "00:10" and a formula's text).
TEST_F(TableExchangeTest, WorkbooksSavedAgainByLibreOfficeImportAsTheyWereExported)
{
    // The test is skipped, not failed, when no spreadsheet program is on the path.
    const QString office = testing::libreOfficeProgram();
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed (soffice, libreoffice or localc on the path)";
    // Mnemonics a spreadsheet would read as a number, a fraction, a time or a formula, plus an
    // engineering unit with a leading zero and texts that begin with an apostrophe.
    writeFile(path("in.csv"), "Data Type;Eng. Unit;Position;Length;Mnemonic\n"
                              "Analog Input;62;0;4;007\nAnalog Input;62;4;4;1E3\nAnalog Input;62;8;4;3/4\n"
                              "Analog Input;62;12;4;00:10\nAnalog Input;62;16;4;\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\"\n"
                              "Analog Input;062;20;4;'-5\n");
    const testing::CliRun prepared = importTable("bacnet-read", 9, path("in.csv"));
    ASSERT_EQ(prepared.status, 0) << prepared.err.toStdString();
    // The first import of its own export writes the check boxes the file left out as "N".
    ASSERT_EQ(exportTable("bacnet-read", 9, path("table.xlsx")).status, 0);
    ASSERT_EQ(importTable("bacnet-read", 9, path("table.xlsx")).status, 0);
    // The project file after this import is the reference each saved copy must reproduce.
    const QByteArray project = readFile(projectFile("bacnet-read"));
    QDir().mkpath(path("office"));
    // The same workbook is saved once as a workbook and once as CSV with the filter named after
    // the first colon.
    for (const QString& target : {QStringLiteral("xlsx"), QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1")}) {
        SCOPED_TRACE(target.toStdString());
        QProcess convert;
        // A profile folder inside the test folder keeps the conversion off any profile outside it;
        // the output goes to the office folder.
        convert.start(office, {"-env:UserInstallation=file://" + path("profile"), "--headless", "--convert-to", target,
                               "--outdir", path("office"), path("table.xlsx")});
        // Waits up to 180 seconds.
        ASSERT_TRUE(convert.waitForFinished(180000)) << "LibreOffice did not finish";
        // The saved file keeps the input's base name and takes the target's text before the first
        // colon as its extension: office/table.xlsx, then office/table.csv.
        const QString saved = path("office/table.") + target.section(QLatin1Char(':'), 0, 0);
        ASSERT_TRUE(QFile::exists(saved)) << QString::fromUtf8(convert.readAllStandardError()).toStdString();
        const testing::CliRun run = importTable("bacnet-read", 9, saved);
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(readFile(projectFile("bacnet-read")), project);
    }
}

TEST_F(TableExchangeTest, ImportsACommaSeparatedFileInAnotherColumnOrder)
{
    // No byte-order mark, ',' separated, columns in another order, one the table does not have,
    // the check boxes spelt as another locale's spreadsheet writes them.
    writeFile(path("in.csv"), QString::fromUtf8("Mnemonic,Data Type,Position,Length,Eng. Unit,Swap,Colour,Start Bit\n"
                                                "\"K\xC3\xBChlung, \xE2\x82\xAC \xE4\xB8\xAD\",analog input,8,2,62,x,blue\n"
                                                "Pumpe,Binary Input,9,,95,false,,7\n")
                                  .toUtf8());
    // The Colour column is reported and ignored. The first row has seven cells for eight titles,
    // so its Start Bit stays empty.
    const testing::CliRun run = importTable("bacnet-read", 9, path("in.csv"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.toStdString(), "lumicor-cli table import: line 1, column 7 (Colour): the table has no such "
                                     "column; it is ignored\n");
    ASSERT_EQ(exportTable("bacnet-read", 9, path("out.csv")).status, 0);
    // The export puts the columns in the table's order and adds Swap Word. "analog input" comes
    // back as "Analog Input", "x" as Y, and "false" and the absent Swap Word as N. The quoted
    // mnemonic keeps its comma, and the output uses semicolons and CRLF.
    EXPECT_EQ(readFile(path("out.csv")),
              bom + QString::fromUtf8("Data Type;Eng. Unit;Position;Start Bit;Length;Swap;Swap Word;Mnemonic\r\n"
                                      "Analog Input;62;8;;2;Y;N;K\xC3\xBChlung, \xE2\x82\xAC \xE4\xB8\xAD\r\n"
                                      "Binary Input;95;9;7;;N;N;Pumpe\r\n")
                        .toUtf8());
}

TEST_F(TableExchangeTest, ARowThatFailsTheWindowsChecksChangesNothing)
{
    // Row 3 starts on line 5: row 1's mnemonic holds a line break.
    const QString err = refusedImport("bacnet-read", 9,
                                      "Data Type;Position;Length;Eng. Unit;Mnemonic\n"
                                      "Analog Input;0;4;95;\"two\nlines\"\n"
                                      "Analog Input;4;4;95;b\n"
                                      "Analog Input;8;9;95;c\n");
    // Length 9 is outside 1 to 4. The window's own check text follows the file position, and the
    // rows before it are not written either.
    EXPECT_EQ(err.toStdString(),
              ("lumicor-cli table import: " + path("in.csv") + ": line 5, column 3 (Length): Error row 3"
               "!! [BACnet in Read] Length with variable \"Analog Input\" must be between 1 and 4\n").toStdString());
}

TEST_F(TableExchangeTest, RefusesFaultsOfEveryKindNamingLineAndColumn)
{
    QByteArray tooLong = "Data Type;Position;Length;Eng. Unit\n";
    for (int row = 0; row < 2001; ++row)
        tooLong += "Analog Value;0;4;95\n";
    // With the project's 12 write objects, read row 1989 is the 2001st object.
    QByteArray overLimit = "Data Type;Position;Length;Eng. Unit\n";
    for (int row = 0; row < 1990; ++row)
        overLimit += "Analog Value;0;4;95\n";
    const QByteArray mappingHeader =
        "IP Address;Start Input;Num Input;Start Output;Num Output;Time Poll;Name of Station;Num Input;Num Output\n";
    struct Case {
        const char* table;
        int variant;
        QByteArray csv;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"bacnet-read", 9, tooLong, "line 2002: the table has 2000 rows; the file holds 2001"},
        {"bacnet-read", 9, overLimit, "line 1990, column 1 (Data Type): Error!! Too many Requests. Max requests 2000"},
        {"bacnet-write", 9, "Data Type;Position;Length\n\"Analog\tOut\";0;4\n",
         "line 2, column 1 (Data Type): \"Analog\\tOut\" holds a tab or a line break, which no item of the column holds"},
        {"modbus-write", 103, "Slave IP Address;Port;Slave ID;Type;Address;NPoint;Poll Time;Max Error;Position;Start Bit\n"
                              "10.0.0.1;502;1;Holding Register;0;124;0;0;0;0\n",
         "line 2, column 6 (NPoint): Error row 1!! [Modbus Write] NPoint must be between 1 and 123"},
        {"http-rest", 103, "Endpoint;Method\n/ok;GET\n/my values;GET\n",
         "line 3, column 1 (Endpoint): Error row 2!! Endpoints has invalid character"},
        {"publish", 9, "Topic;Data Type;Dimension;Position;QoS\na;Float;2;0;1\n",
         "line 2, column 3 (Dimension): Error row 1!! [MQTT Publish] Dimension must be equal to 4 or 8"},
        // Without the User column every topic would become the anonymous user's.
        {"broker-users", 9, "Topic;Access Type\na;Read\n", "line 1: the column \"User\" is missing"},
        {"broker-users", 9, "User;Password;Topic;Access Type\nbob;pw;a;Read\nbob;other;b;Read\n",
         "line 3, column 2 (Password): the user's Enable, Password and Mnemonic must be the same on each of its lines"},
        {"broker-users", 9, "User;Password;Topic;Access Type\n;;ok;Read\nbob;pw;one $KEY;Read\n",
         "line 3, column 3 (Topic): User : bob - Row Number : 1 - Error in Topic"},
        {"bridges", 9, "Address;Port;Version;KeepAlive;Remote ID Client;Local Topic;Remote Topic;Direction;QoS\n"
                       "b.example;1883;MQTTV311;60;id;a;b;IN;QoS0\nb.example;1883;MQTTV311;60;id;c;;OUT;QoS1\n",
         "line 3, column 7 (Remote Topic): Error Bridge 1, Topic 2!! Remote Topic cannot be Empty"},
        {"profinet-mapping", 27, mappingHeader + "10.0.0.1;0;1;0;1;100;a;1;1\n10.0.0.2;0;1;0;1;100; ;1;1\n",
         "line 3, column 7 (Name of Station): Error row 2!! PROFINET Name of Station cannot be empty"},
        // A total over its data area is placed on the row at which it passes it.
        {"profinet-mapping", 27, mappingHeader + "10.0.0.1;0;1000;0;1;100;a;1;1\n10.0.0.2;0;400;0;1;100;b;1;1\n"
                                                 "10.0.0.3;0;100;0;1;100;c;1;1\n",
         "line 4, column 3 (Num Input): Error!! The Total Number of Input Bytes must be between 0 and 1438"},
    };
    // refusedImport also checks that the project file is unchanged; the expected message is the
    // command prefix, the input path and the fault.
    for (const Case& test : cases) {
        SCOPED_TRACE(test.table);
        const QString err = refusedImport(test.table, test.variant, test.csv);
        EXPECT_EQ(err.toStdString(),
                  ("lumicor-cli table import: " + path("in.csv") + ": " + QString::fromUtf8(test.fault) + "\n").toStdString());
    }
}

TEST_F(TableExchangeTest, ListsExchangeAsOneLinePerTopic)
{
    ASSERT_EQ(exportTable("broker-users", 9, path("users.csv")).status, 0);
    const QString users = QString::fromUtf8(readFile(path("users.csv")).mid(3));
    // The anonymous user comes first, with empty user and password cells repeated on each of its
    // topic lines.
    EXPECT_TRUE(users.startsWith("Enable;User;Password;Mnemonic;Topic Enable;Topic;Access Type;Topic Mnemonic\r\n"
                                 "Y;;;;Y;public/#;Read;anyone\r\nY;;;;N;public/cmd;Write;\r\n"));
    // A user without topics has one line with empty topic cells.
    EXPECT_TRUE(users.contains(QString::fromUtf8("\r\nN;J\xC3\xBCrgen;pw;;N;;;\r\n")));

    // The lines of one user make one user, in the order of the first; a new user is added.
    writeFile(path("in.csv"), "User;Password;Topic;Access Type\nzoe;pw;z/1;Read\n;;pub;Read\nzoe;pw;z/2;Write\n");
    // The import replaces all users. The unnamed line becomes the anonymous user's only topic,
    // zoe's two lines become one user, and none of the project's earlier users remain. The absent
    // Enable columns come out as Y.
    ASSERT_EQ(importTable("broker-users", 9, path("in.csv")).status, 0);
    ASSERT_EQ(exportTable("broker-users", 9, path("users.csv")).status, 0);
    EXPECT_EQ(QString::fromUtf8(readFile(path("users.csv")).mid(3)),
              "Enable;User;Password;Mnemonic;Topic Enable;Topic;Access Type;Topic Mnemonic\r\n"
              "Y;;;;Y;pub;Read;\r\nY;zoe;pw;;Y;z/1;Read;\r\nY;zoe;pw;;Y;z/2;Write;\r\n");
}

// Files of older exports name the topic's Enable and Mnemonic as the owner's: read by their order
// when the columns stand as exported, refused in any other order, where a user's cells and a
// topic's would swap.
TEST_F(TableExchangeTest, RepeatedTitlesOfOlderFilesAreReadOnlyInTheirOrder)
{
    struct Case {
        const char* table;
        QByteArray csv;
        const char* fault;  // empty: imported
    };
    const std::vector<Case> cases = {
        {"broker-users", "Enable;User;Password;Mnemonic;Enable;Topic;Access Type;Mnemonic\nN;zoe;pw;user;Y;z/1;Read;topic\n",
         ""},
        {"broker-users", "Enable;Topic;Access Type;Mnemonic;Enable;User;Password;Mnemonic\nY;z/1;Read;topic;N;zoe;pw;user\n",
         "line 1, column 5 (Enable): \"Enable\" names two columns, which only their order tells apart, and the file's "
         "columns are not in the table's order; title this one \"Topic Enable\""},
        {"bridges", "Address;Port;Version;KeepAlive;Remote ID Client;Local Topic;Remote Topic;Direction;QoS;Mnemonic;Mnemonic\n"
                    "b.example;1883;MQTTV311;60;id;a;b;IN;QoS0;topic;bridge\n",
         "line 1, column 11 (Mnemonic): \"Mnemonic\" names two columns, which only their order tells apart, and the "
         "file's columns are not in the table's order; title this one \"Topic Mnemonic\""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.csv.toStdString());
        // An empty fault text means the case must import.
        if (*test.fault) {
            EXPECT_EQ(refusedImport(test.table, 9, test.csv).toStdString(),
                      ("lumicor-cli table import: " + path("in.csv") + ": " + test.fault + "\n").toStdString());
            continue;
        }
        writeFile(path("in.csv"), test.csv);
        ASSERT_EQ(importTable(test.table, 9, path("in.csv")).status, 0);
        ASSERT_EQ(exportTable(test.table, 9, path("out.csv")).status, 0);
        // User Enable N and topic Enable Y come back in place, so the repeated titles were read by
        // position.
        EXPECT_TRUE(readFile(path("out.csv")).contains("\r\nN;zoe;pw;user;Y;z/1;Read;topic\r\n"));
    }
}

TEST_F(TableExchangeTest, LeavesAnUnreadableProjectFileAlone)
{
    // The bridge lacks Port and the other attributes, so the table cannot be read: export fails
    // with 1, and import is refused without writing the file.
    writeFile(projectFile("bridges"), "<MQTT_Bridges_Topics><MQTT_Bridges><MQTT_Bridge Address=\"x\"/></MQTT_Bridges>"
                                      "</MQTT_Bridges_Topics>");
    EXPECT_EQ(exportTable("bridges", 9, path("out.csv")).status, 1);
    const QString err = refusedImport("bridges", 9, "Address;Port\n");
    EXPECT_TRUE(err.contains("MQTT_Bridge 1 has no attribute Port")) << err.toStdString();
}

// The CSV is read through the one read routine: nothing waits on a FIFO or reads without end.
TEST_F(TableExchangeTest, ImportsOnlyARegularFileOfASpreadsheetsSize)
{
    // 0600 gives the owner read and write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.csv")).constData(), 0600), 0);
    // One byte over readLimit::csv, all separators.
    writeFile(path("huge.csv"), QByteArray(readLimit::csv + 1, ';'));
    const QByteArray before = readFile(projectFile("publish"));
    const struct {
        QString file;
        QString reason;
    } cases[] = {
        {path("fifo.csv"), "it is a FIFO (named pipe), not a regular file"},
        {QStringLiteral("/dev/zero"), "it is a device, not a regular file"},
        {dir.path(), "it is a folder, not a file"},
        {path("huge.csv"), QStringLiteral("it is larger than %1 bytes").arg(readLimit::csv)},
    };
    for (const auto& c : cases) {
        const testing::CliRun run = importTable("publish", 9, c.file);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.startsWith("lumicor-cli table import: cannot read " + c.file + ": " + c.reason))
            << run.err.toStdString();
    }
    // None of the refused inputs changed the publish table.
    EXPECT_EQ(readFile(projectFile("publish")), before);
}

// A file left with its titles alone (or cells that fill no row) would empty the table: refused
// unless asked for, for every table.
TEST_F(TableExchangeTest, AnImportWithoutRowsIsRefusedUnlessAllowed)
{
    for (const ProjectTable& table : projectTables()) {
        SCOPED_TRACE(table.name.toStdString());
        const QByteArray nameBytes = table.name.toUtf8();
        const char* name = nameBytes.constData();
        const int variant = tableAppliesTo(table, 9) ? 9 : tableAppliesTo(table, 103) ? 103 : 27;
        ASSERT_EQ(exportTable(name, variant, path("full.csv")).status, 0);
        QByteArray titles = readFile(path("full.csv"));
        // Keeps only the title line and its CRLF.
        titles.truncate(titles.indexOf("\r\n") + 2);
        // The titles alone, and the titles followed by a line of empty cells and an empty line:
        // neither holds a row.
        for (const QByteArray& csv : {titles, titles + ";;;\r\n\r\n"}) {
            const QString err = refusedImport(name, variant, csv);
            EXPECT_EQ(err, "lumicor-cli table import: " + path("in.csv") + ": the file holds no rows; importing it "
                           "would empty the table, so nothing was imported (--allow-empty empties it)\n");
        }
        if (table.name == "profinet-mapping")
            continue;  // its import takes no options yet
        // in.csv still holds the last refused text, so --allow-empty empties the table, and the
        // export then gives back only the titles.
        const testing::CliRun allowed =
            runCli({"table", "import", "--variant", QString::number(variant), project(), name, path("in.csv"), "--allow-empty"});
        EXPECT_EQ(allowed.status, 0) << allowed.err.toStdString();
        ASSERT_EQ(exportTable(name, variant, path("empty.csv")).status, 0);
        EXPECT_EQ(readFile(path("empty.csv")), titles);
    }
}

TEST_F(TableExchangeTest, ADuplicatedTitleIsReportedAsDuplicated)
{
    // The publish table has one Topic column, so its second appearance, column 3, is reported.
    const QString err = refusedImport("publish", 9, "Topic;Data Type;Topic\na;Float;b\n");
    EXPECT_EQ(err, "lumicor-cli table import: " + path("in.csv") +
                       ": line 1, column 3 (Topic): the column appears more often than the table has it\n");
}

// A cell's text is echoed with its control characters escaped: it cannot drive the terminal.
TEST_F(TableExchangeTest, ControlCharactersOfCellsAreEscapedInMessages)
{
    // The cell holds a control character and a tab, and the message must show them as \x1B and \t.
    const QString err = refusedImport("bacnet-write", 9, "Data Type;Position;Length\n\"Ana\x1b[2Jlog\tIn\";0;4\n");
    EXPECT_TRUE(err.startsWith("lumicor-cli table import: " + path("in.csv") +
                               ": line 2, column 1 (Data Type): \"Ana\\x1B[2Jlog\\tIn\" holds a tab or a line break"))
        << err.toStdString();
    EXPECT_FALSE(err.contains(QChar(0x1B)));
}

TEST(TableCommandTest, ExitStatusFollowsTheCommandLineConventions)
{
    QTemporaryDir dir;
    testing::writeFullProject(dir.path());
    const QString csv = dir.filePath("out.csv");
    // Help names each table with two spaces on each side.
    const testing::CliRun help = runCli({"table", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const ProjectTable& table : projectTables())
        EXPECT_TRUE(help.out.contains("  " + table.name + "  ")) << table.name.toStdString();

    struct Case {
        QStringList arguments;
        int status;
    };
    // Status 2 is for command-line misuse: no action, an unknown action, no --variant, no file
    // argument, or an unknown table. Status 1 is for a failure with valid arguments: a missing
    // project, a table outside variant 103, or a missing CSV. Status 0 is success.
    const std::vector<Case> cases = {
        {{"table"}, 2},
        {{"table", "copy", "--variant", "9", dir.path(), "publish", csv}, 2},
        {{"table", "export", dir.path(), "publish", csv}, 2},
        {{"table", "export", "--variant", "9", dir.path(), "publish"}, 2},
        {{"table", "export", "--variant", "9", dir.path(), "profibus", csv}, 2},
        {{"table", "export", "--variant", "9", dir.path() + "/missing", "publish", csv}, 1},
        {{"table", "export", "--variant", "103", dir.path(), "bacnet-read", csv}, 1},
        {{"table", "import", "--variant", "9", dir.path(), "publish", dir.filePath("missing.csv")}, 1},
        {{"table", "export", "--variant", "9", dir.path(), "publish", csv}, 0},
        {{"table", "import", "--variant", "9", dir.path(), "publish", csv}, 0},
    };
    // The cases run in order, so the export writes out.csv before the last case imports it.
    for (const Case& test : cases) {
        const testing::CliRun run = runCli(test.arguments);
        EXPECT_EQ(run.status, test.status) << test.arguments.join(' ').toStdString();
        // Standard error must be empty exactly when the command succeeds.
        EXPECT_EQ(run.err.isEmpty(), test.status == 0) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace lumicor

#include "core/app/ProjectFiles.h"
#include "core/common/FileRead.h"
#include "core/project/ProjectTables.h"
#include "support/CliRunner.h"
#include "support/ExchangeProject.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumicor {
namespace {

using testing::readFile;
using testing::runCli;
using testing::writeFile;

const QByteArray bom("\xEF\xBB\xBF");

class TableExchangeTest : public ::testing::Test {
protected:
    TableExchangeTest() { testing::writeFullProject(project()); }

    QString project() const { return dir.path(); }
    QString path(const QString& name) const { return dir.filePath(name); }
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
        const QByteArray before = readFile(projectFile(table));
        writeFile(path("in.csv"), csv);
        const testing::CliRun run = importTable(table, variant, path("in.csv"));
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(readFile(projectFile(table)), before);
        return run.err;
    }

    QTemporaryDir dir;
};

TEST_F(TableExchangeTest, ExportThenImportOfEveryTableGivesTheSameProjectFile)
{
    const std::vector<std::pair<const char*, int>> tables = {
        {"bacnet-read", 9}, {"bacnet-write", 9}, {"modbus-read", 103}, {"modbus-write", 103}, {"http-rest", 103},
        {"publish", 9},     {"subscribe", 9},    {"broker-users", 9},  {"bridges", 9}, {"profinet-mapping", 27}};
    ASSERT_EQ(tables.size(), projectTables().size());
    for (const auto& [table, variant] : tables) {
        SCOPED_TRACE(table);
        const QByteArray before = readFile(projectFile(table));
        ASSERT_EQ(exportTable(table, variant, path("out.csv")).status, 0);
        const QByteArray csv = readFile(path("out.csv"));
        EXPECT_TRUE(csv.startsWith(bom));
        EXPECT_GE(csv.count("\r\n"), 3);
        const testing::CliRun run = importTable(table, variant, path("out.csv"));
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.toStdString(), "");
        EXPECT_EQ(readFile(projectFile(table)), before);
        ASSERT_EQ(exportTable(table, variant, path("again.csv")).status, 0);
        EXPECT_EQ(readFile(path("again.csv")), csv);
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
    const testing::CliRun run = importTable("bacnet-read", 9, path("in.csv"));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err.toStdString(), "lumicor-cli table import: line 1, column 7 (Colour): the table has no such "
                                     "column; it is ignored\n");
    ASSERT_EQ(exportTable("bacnet-read", 9, path("out.csv")).status, 0);
    EXPECT_EQ(readFile(path("out.csv")),
              bom + QString::fromUtf8("Data Type;Eng. Unit;Position;Start Bit;Length;Swap;Swap Word;Mnemonic\r\n"
                                      "Analog Input;62;8;;2;Y;;K\xC3\xBChlung, \xE2\x82\xAC \xE4\xB8\xAD\r\n"
                                      "Binary Input;95;9;7;;N;;Pumpe\r\n")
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
        {"bacnet-write", 9, "Data Type;Position;Length\nAnalog Input;0;4\n",
         "line 2, column 1 (Data Type): \"Analog Input\" is not one of the column's items (Analog Out, Analog Value, "
         "Binary Out, Binary Value, Positive Integer Value, Large Analog Value, Integer Value, Multi State Output, "
         "Multi State Value, Access Door)"},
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
    EXPECT_TRUE(users.startsWith("Enable;User;Password;Mnemonic;Enable;Topic;Access Type;Mnemonic\r\n"
                                 "Y;;;;Y;public/#;Read;anyone\r\nY;;;;N;public/cmd;Write;\r\n"));
    // A user without topics has one line with empty topic cells.
    EXPECT_TRUE(users.contains(QString::fromUtf8("\r\nN;J\xC3\xBCrgen;pw;;;;;\r\n")));

    // The lines of one user make one user, in the order of the first; a new user is added.
    writeFile(path("in.csv"), "User;Password;Topic;Access Type\nzoe;pw;z/1;Read\n;;pub;Read\nzoe;pw;z/2;Write\n");
    ASSERT_EQ(importTable("broker-users", 9, path("in.csv")).status, 0);
    ASSERT_EQ(exportTable("broker-users", 9, path("users.csv")).status, 0);
    EXPECT_EQ(QString::fromUtf8(readFile(path("users.csv")).mid(3)),
              "Enable;User;Password;Mnemonic;Enable;Topic;Access Type;Mnemonic\r\n"
              "Y;;;;Y;pub;Read;\r\nY;zoe;pw;;Y;z/1;Read;\r\nY;zoe;pw;;Y;z/2;Write;\r\n");
}

TEST_F(TableExchangeTest, LeavesAnUnreadableProjectFileAlone)
{
    writeFile(projectFile("bridges"), "<MQTT_Bridges_Topics><MQTT_Bridges><MQTT_Bridge Address=\"x\"/></MQTT_Bridges>"
                                      "</MQTT_Bridges_Topics>");
    EXPECT_EQ(exportTable("bridges", 9, path("out.csv")).status, 1);
    const QString err = refusedImport("bridges", 9, "Address;Port\n");
    EXPECT_TRUE(err.contains("MQTT_Bridge 1 has no attribute Port")) << err.toStdString();
}

// The CSV is read through the one read routine: nothing waits on a FIFO or reads without end.
TEST_F(TableExchangeTest, ImportsOnlyARegularFileOfASpreadsheetsSize)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.csv")).constData(), 0600), 0);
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
        titles.truncate(titles.indexOf("\r\n") + 2);
        for (const QByteArray& csv : {titles, titles + ";;;\r\n\r\n"}) {
            const QString err = refusedImport(name, variant, csv);
            EXPECT_EQ(err, "lumicor-cli table import: " + path("in.csv") + ": the file holds no rows; importing it "
                           "would empty the table, so nothing was imported (--allow-empty empties it)\n");
        }
        if (table.name == "profinet-mapping")
            continue;  // its import takes no options yet
        const testing::CliRun allowed =
            runCli({"table", "import", "--variant", QString::number(variant), project(), name, path("in.csv"), "--allow-empty"});
        EXPECT_EQ(allowed.status, 0) << allowed.err.toStdString();
        ASSERT_EQ(exportTable(name, variant, path("empty.csv")).status, 0);
        EXPECT_EQ(readFile(path("empty.csv")), titles);
    }
}

TEST_F(TableExchangeTest, ADuplicatedTitleIsReportedAsDuplicated)
{
    const QString err = refusedImport("publish", 9, "Topic;Data Type;Topic\na;Float;b\n");
    EXPECT_EQ(err, "lumicor-cli table import: " + path("in.csv") +
                       ": line 1, column 3 (Topic): the column appears more often than the table has it\n");
}

// A cell's text is echoed with its control characters escaped: it cannot drive the terminal.
TEST_F(TableExchangeTest, ControlCharactersOfCellsAreEscapedInMessages)
{
    const QString err = refusedImport("bacnet-write", 9, "Data Type;Position;Length\n\"Ana\x1b[2Jlog\tIn\";0;4\n");
    EXPECT_TRUE(err.startsWith("lumicor-cli table import: " + path("in.csv") +
                               ": line 2, column 1 (Data Type): \"Ana\\x1B[2Jlog\\tIn\" is not one of"))
        << err.toStdString();
    EXPECT_FALSE(err.contains(QChar(0x1B)));
}

TEST(TableCommandTest, ExitStatusFollowsTheCommandLineConventions)
{
    QTemporaryDir dir;
    testing::writeFullProject(dir.path());
    const QString csv = dir.filePath("out.csv");
    const testing::CliRun help = runCli({"table", "--help"});
    EXPECT_EQ(help.status, 0);
    for (const ProjectTable& table : projectTables())
        EXPECT_TRUE(help.out.contains("  " + table.name + "  ")) << table.name.toStdString();

    struct Case {
        QStringList arguments;
        int status;
    };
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
    for (const Case& test : cases) {
        const testing::CliRun run = runCli(test.arguments);
        EXPECT_EQ(run.status, test.status) << test.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.isEmpty(), test.status == 0) << run.err.toStdString();
    }
}

}  // namespace
}  // namespace lumicor

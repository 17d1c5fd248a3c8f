/*
 * Tests the table of mapping rows. validate returns the first fault as text and firstFault gives
 * its row and column; enabled rows must leave no gap and their byte totals must fit the data
 * areas; load and buildDocument read and write the file. Each test fills rows with setRowTexts,
 * starting from goodRow and changing single cells.
 */
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using M = ProfinetMasterMapping;

// A row that passes: enable, IP, start/num input, start/num output, poll, station, PROFINET in/out, mnemonic.
QStringList goodRow()
{
    // Every cell of this row passes, and its input and output counts of 10 stay far below the
    // totals checked later.
    return {"Y", "192.168.1.20", "0", "10", "0", "10", "100", "io-device-1", "10", "10", "pump"};
}

TEST(ProfinetMasterMappingValidation, ReportsTheFirstFaultOfAnEnabledRow)
{
    // Row 1 stays good, so each fault lands in row 2. An empty expected text means the value
    // passes: surrounding spaces in an address, a poll time of exactly 100000000 and a
    // 31-character station name all pass, while 32 characters do not.
    const struct {
        int column;
        QString text;
        QString expected;
    } cases[] = {
        {M::IpAddress, "192.168.1.256", "Error row 2!! IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
        {M::IpAddress, " 192.168.1.1 ", {}},
        {M::StartInput, "-5", "Error row 2!! Start Input must be major or equal to 0"},
        {M::NumInput, "65536", "Error row 2!! Num Input must be major or equal to 0"},
        {M::StartOutput, "x", "Error row 2!! Start Output must be major or equal to 0"},
        {M::NumOutput, "", "Error row 2!! Num Output must be major or equal to 0"},
        {M::TimePoll, "0", "Error row 2!! Poll Time must be between 1 and 100000000"},
        {M::TimePoll, "100000000", {}},
        {M::NameOfStation, " ", "Error row 2!! PROFINET Name of Station cannot be empty"},
        {M::NameOfStation, QString(31, QLatin1Char('n')), {}},
        {M::NameOfStation, QString(32, QLatin1Char('n')),
         "Error row 2!! PROFINET Name of Station must have 31 characters or less"},
        {M::ProfinetNumInput, "-1", "Error row 2!! PROFINET Num Input must be major or equal to 0"},
        {M::ProfinetNumOutput, "70000", "Error row 2!! PROFINET Num Output must be major or equal to 0"},
    };
    const Catalogue catalogue;
    for (const auto& example : cases) {
        M mapping;
        mapping.load({});
        mapping.table.setRowTexts(1, goodRow());
        QStringList row = goodRow();
        // The column constants count from 1 while the list counts from 0, hence the minus one.
        row[example.column - 1] = example.text;
        mapping.table.setRowTexts(2, row);
        EXPECT_EQ(mapping.validate(catalogue), example.expected) << example.column << " " << example.text.toStdString();
        if (!example.expected.isEmpty()) {  // the fault names its cell
            EXPECT_EQ(mapping.firstFault().row, 2);
            EXPECT_EQ(mapping.firstFault().column, example.column);
        }
        row[0] = QStringLiteral("N");  // a disabled row is not checked
        mapping.table.setRowTexts(2, row);
        // Once disabled, row 2 is skipped entirely, and the good row 1 leaves nothing to report.
        EXPECT_EQ(mapping.validate(catalogue), QString());
    }
}

// Row 3 is filled while row 2 is left empty. The gap is reported rather than row 3's start input
// of -5.
TEST(ProfinetMasterMappingValidation, AnEnabledRowWithoutAddressEndsTheChecks)
{
    const Catalogue catalogue;
    M mapping;
    mapping.load({});
    mapping.table.setRowTexts(1, goodRow());
    QStringList faulty = goodRow();
    faulty[M::StartInput - 1] = QStringLiteral("-5");
    mapping.table.setRowTexts(3, faulty);
    EXPECT_EQ(mapping.validate(catalogue).toStdString(),
              "Row 2 is empty, so the filled row after it would not be saved. Fill in or delete row 2.");
    // Clearing row 3 removes the gap, and buildDocument then writes a single row element, for row
    // 1.
    mapping.table.clearRow(3);
    EXPECT_EQ(mapping.validate(catalogue), QString());

    pugi::xml_document document;
    mapping.buildDocument(document);
    EXPECT_EQ(std::distance(document.first_child().begin(), document.first_child().end()), 1);
}

TEST(ProfinetMasterMappingValidation, TotalsOfEnabledRowsMustFitTheDataAreas)
{
    const Catalogue catalogue;
    const struct {
        int column;
        QString expected;
    } cases[] = {
        {M::NumInput, "Error!! The Total Number of Input Bytes must be between 0 and 1438"},
        {M::NumOutput, "Error!! The Total Number of Output Bytes must be between 0 and 1438"},
    };
    // Row 1 holds 1000 bytes and row 2 holds 438, a total of 1438, which is the upper bound and
    // passes. With 500 in rows 2 and 3, the running total reaches 1500 at row 2, so the fault is
    // placed there even though row 3 adds another 500.
    for (const auto& example : cases) {
        M mapping;
        mapping.load({});
        QStringList row = goodRow();
        row[example.column - 1] = QStringLiteral("1000");
        mapping.table.setRowTexts(1, row);
        row[example.column - 1] = QStringLiteral("438");
        mapping.table.setRowTexts(2, row);
        EXPECT_EQ(mapping.validate(catalogue), QString());
        row[example.column - 1] = QStringLiteral("500");
        mapping.table.setRowTexts(2, row);
        mapping.table.setRowTexts(3, row);
        EXPECT_EQ(mapping.validate(catalogue), example.expected);
        // The fault is about the cell at which the total passes the data area.
        EXPECT_EQ(mapping.firstFault().row, 2);
        EXPECT_EQ(mapping.firstFault().column, example.column);
        row[0] = QStringLiteral("N");  // disabled rows do not count
        mapping.table.setRowTexts(2, row);
        mapping.table.setRowTexts(3, row);
        EXPECT_EQ(mapping.validate(catalogue), QString());
    }
}

// Loading a path with no file gives 10 rows, each enabled with Y and otherwise empty. Rows 1 and 3
// are filled, but saving stops at row 2, whose address is empty, so the document holds one row
// followed by a version comment.
TEST(ProfinetMasterMappingFile, SavesRowsUpToTheFirstEmptyAddressAndReadsThemBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROFINET_Master.xml"));
    M mapping;
    mapping.load(path);
    EXPECT_EQ(mapping.table.rowCount(), 10);
    EXPECT_EQ(mapping.table.rowTexts(10), (QStringList{"Y", "", "", "", "", "", "", "", "", "", ""}));
    mapping.table.setRowTexts(1, goodRow());
    mapping.table.setRowTexts(3, goodRow());
    pugi::xml_document document;
    mapping.buildDocument(document);
    EXPECT_EQ(serializeXml(document, XmlLayout::Compact).toStdString(),
              "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"192.168.1.20\" Start_Input=\"0\" "
              "Num_Input=\"10\" Start_Output=\"0\" Num_Output=\"10\" Time_Poll=\"100\" "
              "PROFINET_Name_of_Station=\"io-device-1\" PROFINET_Num_Input=\"10\" PROFINET_Num_Output=\"10\" "
              "Mnemonic=\"pump\"/></EtherNetIP_Master_Access><!--SW_VERSION = 1.000-->");

    // Any root name is read; an absent attribute gives an empty cell (Enable included).
    testing::writeFile(path, "<Other><row IP_Address=\"10.0.0.1\" Mnemonic=\"valve\"/>"
                             "<row Enable=\"N\" IP_Address=\"10.0.0.2\"/></Other>");
    // The file holds two rows; row 3 does not appear in it, yet its Enable cell reads Y
    // afterwards. The unfamiliar root name gives no opening messages.
    mapping.load(path);
    EXPECT_EQ(mapping.table.rowTexts(1), (QStringList{"", "10.0.0.1", "", "", "", "", "", "", "", "", "valve"}));
    EXPECT_EQ(mapping.table.cell(2, M::Enable), QStringLiteral("N"));
    EXPECT_EQ(mapping.table.cell(3, M::Enable), QStringLiteral("Y"));
    EXPECT_TRUE(mapping.file.openingMessages(Catalogue()).isEmpty());
}

TEST(ProfinetMasterMappingFile, CheckReportsWhatTheWindowWouldShow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PROFINET_Master.xml"));
    const Catalogue catalogue;
    testing::writeFile(path, "<EtherNetIP_Master_Access><row Enable=\"Y\" IP_Address=\"10.0.0.1\" Start_Input=\"0\" "
                             "Num_Input=\"1\" Start_Output=\"0\" Num_Output=\"1\" Time_Poll=\"0\" "
                             "PROFINET_Name_of_Station=\"a\" PROFINET_Num_Input=\"1\" PROFINET_Num_Output=\"1\"/>"
                             "</EtherNetIP_Master_Access>");
    // checkProfinetMasterFile returns the first fault validate reports, here row 1's poll time of
    // 0. An unfinished XML element instead makes the whole file unreadable.
    EXPECT_EQ(checkProfinetMasterFile(path, catalogue), "Error row 1!! Poll Time must be between 1 and 100000000");
    testing::writeFile(path, "<EtherNetIP_Master_Access><row");
    EXPECT_TRUE(checkProfinetMasterFile(path, catalogue).startsWith(QStringLiteral("The file PROFINET_Master.xml cannot be read")));
}

}  // namespace
}  // namespace lumicor

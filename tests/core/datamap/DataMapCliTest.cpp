/*
 * Runs the command-line tool's `map` and `check` commands on a temporary variant-9 project, then
 * compares their printed text and exit statuses. The fixture writes both project files before each
 * test, and a test may rewrite them partway through. `map` lists each data area's rows, then that
 * area's findings, and ends with one summary line. `check` first reports each file on its own and
 * then the data-map warnings. Warnings change the exit status only under `--strict`.
 */
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::runCli;

// A variant-9 project whose files pass their windows' checks, with two BACnet write objects
// filling bytes 2-3 both, and a publish rule reading bytes nobody fills.
class DataMapCli : public ::testing::Test {
protected:
    // Setpoint fills bytes 0-3 and Limit fills bytes 2-5, so bytes 2-3 are filled twice and bytes
    // 4-5 are filled but read by no publish row. Publish row 1 reads bytes 0-3 (Dimension 4 from
    // Position 0). Row 2 reads bytes 20-21, which no row fills.
    DataMapCli()
    {
        testing::writeFile(dir.filePath("BACnet_Slave.xml"),
                           "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write>"
                           "<row Data_Type=\"Analog Out\" Eng_Unit=\"62\" Position=\"0\" Bit=\"\" Length=\"4\" "
                           "Swap=\"N\" SwapWord=\"N\" Mnemonic=\"Setpoint\"/>"
                           "<row Data_Type=\"Analog Value\" Eng_Unit=\"62\" Position=\"2\" Bit=\"\" Length=\"4\" "
                           "Swap=\"N\" SwapWord=\"N\" Mnemonic=\"Limit\"/>"
                           "</BACnet_in_Write></BACnet_to_Modbus>");
        testing::writeFile(dir.filePath("MQTT_Set_Topic.xml"),
                           "<MQTT_Set_Topic><MQTT_Publish>"
                           "<row Topic=\"a/b\" Retained=\"N\" QoS=\"0\" DataType=\"Float\" Dimension=\"4\" "
                           "Position=\"0\" Template=\"$VALUE$\" Mnemonic=\"Setpoint\"/>"
                           "<row Topic=\"a/c\" Retained=\"N\" QoS=\"0\" DataType=\"Int\" Dimension=\"2\" "
                           "Position=\"20\" Template=\"$VALUE$\" Mnemonic=\"\"/>"
                           "</MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic>");
    }

    // Each test gets its own fixture, so the folder and its files are fresh every time and are
    // deleted with it.
    QTemporaryDir dir;
};

TEST_F(DataMapCli, MapListsEachAreaInAddressOrderWithItsMarksThenASummary)
{
    const testing::CliRun run = runCli({"map", "--variant", "9", dir.path()});
    EXPECT_EQ(run.status, 0);
    // Row lines are tab-separated: bytes, table, row number, mnemonic, fills or reads, then any
    // marks. The summary counts findings, not marked rows: the two overlapping rows count as one
    // overlap. The unread-fill note also appears in the summary's last count.
    const QString expected =
        "# input area, 1500 bytes: filled by bacnet-write; read by publish\n"
        "0-3\tbacnet-write\t1\tSetpoint\tfills\toverlap\n"
        "0-3\tpublish\t1\tSetpoint\treads\n"
        "2-5\tbacnet-write\t2\tLimit\tfills\toverlap; unread 4-5\n"
        "20-21\tpublish\t2\t\treads\tunfilled 20-21\n"
        "# warning: Bytes 2-3 of the input area are filled by more than one row: BACnet in Write row 1 "
        "\"Setpoint\", BACnet in Write row 2 \"Limit\"\n"
        "# note: BACnet in Write row 2 \"Limit\" fills bytes 4-5 of the input area that no row reads\n"
        "# warning: MQTT Publish (Sent to MQTT Clients) row 2 reads bytes 20-21 of the input area that no row fills\n"
        "# output area, 1500 bytes: filled by subscribe; read by bacnet-read\n"
        "Overlaps: 1   Unfilled reads: 1   Beyond the table: 0   Unread fills: 1\n";
    EXPECT_EQ(run.out, expected);

    // Limiting the map to the output area leaves out the input area's findings, so every summary
    // count falls to zero.
    const testing::CliRun output = runCli({"map", "--variant", "9", dir.path(), "--area", "output"});
    EXPECT_EQ(output.out, "# output area, 1500 bytes: filled by subscribe; read by bacnet-read\n"
                          "Overlaps: 0   Unfilled reads: 0   Beyond the table: 0   Unread fills: 0\n");
}

TEST_F(DataMapCli, MapRefusesWhatItCannotShow)
{
    // Status 2 is for a command it cannot take: an unknown area name or no project folder. A
    // folder that does not exist gives 1.
    EXPECT_EQ(runCli({"map", "--variant", "9", dir.path(), "--area", "middle"}).status, 2);
    EXPECT_EQ(runCli({"map", "--variant", "9"}).status, 2);
    EXPECT_EQ(runCli({"map", "--variant", "9", dir.filePath("none")}).status, 1);
    // A variant without data-map tables is not an error: the command prints a sentence and exits
    // with 0.
    const testing::CliRun http = runCli({"map", "--variant", "100", dir.path()});
    EXPECT_EQ(http.status, 0);
    EXPECT_EQ(http.out, "variant 100 has no tables that address the data areas\n");
}

TEST_F(DataMapCli, CheckWarnsAfterTheFileChecksAndFailsOnlyWhenStrict)
{
    const testing::CliRun check = runCli({"check", "--variant", "9", dir.path()});
    EXPECT_EQ(check.status, 0) << "warnings alone do not fail the check";
    // The unread-fill note is not printed by `check`, so two file lines and two warnings make
    // exactly four lines.
    const QStringList lines = check.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "MQTT_Set_Topic.xml: ok");
    EXPECT_EQ(lines[1], "BACnet_Slave.xml: ok");
    EXPECT_TRUE(lines[2].startsWith("warning: Bytes 2-3 of the input area are filled by more than one row"));
    EXPECT_TRUE(lines[3].startsWith("warning: MQTT Publish (Sent to MQTT Clients) row 2 reads bytes 20-21"));

    // `--strict` turns the same two warnings into a failing status.
    EXPECT_EQ(runCli({"check", "--strict", "--variant", "9", dir.path()}).status, 1);
    // Emptying both write and publish tables leaves no rows, hence no findings, so strict mode
    // passes.
    testing::writeFile(dir.filePath("BACnet_Slave.xml"), "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write/></BACnet_to_Modbus>");
    testing::writeFile(dir.filePath("MQTT_Set_Topic.xml"), "<MQTT_Set_Topic><MQTT_Publish/><MQTT_Subscribe/></MQTT_Set_Topic>");
    EXPECT_EQ(runCli({"check", "--strict", "--variant", "9", dir.path()}).status, 0) << "nothing to warn of";
}

}  // namespace
}  // namespace lumicor

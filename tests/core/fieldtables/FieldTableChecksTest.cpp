/*
 * Tests checkProject, which checks the field-table files that a product variant's steps edit, and
 * the command-line table import's refusal to touch a file with a row gap. The FieldTableChecks
 * fixture writes three files into a temporary project, each with one faulty row. check turns each
 * result into "file: message", so a variant's list shows which files it looked at. RowGaps runs
 * each case in its own folder holding only that case's file.
 */
#include "core/project/ProjectCheck.h"
#include "support/CliRunner.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

struct FieldTableChecks : ::testing::Test {
    FieldTableChecks()
    {
        // The faults are an endpoint with a space, a Modbus file with no rows and a BACnet row
        // whose unit is not a number; each file gives one line when a variant checks it.
        testing::writeFile(dir.filePath("HTTP_REST_Server.xml"),
                           "<HTTP_REST_Server><row Enable=\"Y\" Endpoint=\"/a b\" Method=\"GET\" Template=\"\" "
                           "Mnemonic=\"\"/></HTTP_REST_Server>");
        testing::writeFile(dir.filePath("ModbusTCPM_SetAccess.xml"),
                           "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/><Modbus_Write/>"
                           "</PROFINET_Master_to_Modbus_TCP_Master>");
        testing::writeFile(dir.filePath("BACnet_Slave.xml"),
                           "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"abc\" "
                           "Position=\"0\" Bit=\"\" Length=\"4\" Mnemonic=\"\"/></BACnet_in_Read><BACnet_in_Write/>"
                           "</BACnet_to_Modbus>");
    }
    QStringList check(int variant)
    {
        QStringList lines;
        for (const ProjectCheckResult& result : checkProject(dir.path(), variant, catalogue))
            lines << result.fileName + ": " + result.message;
        return lines;
    }

    QTemporaryDir dir;
    Catalogue catalogue;
};

TEST_F(FieldTableChecks, EachVariantChecksTheFilesItsStepsEdit)
{
    const QString http = "HTTP_REST_Server.xml: Error row 1!! Endpoints has invalid character";
    const QString bacnet = "BACnet_Slave.xml: Error row 1!! [BACnet in Read] Eng. Unit must be between 0 and 65535";
    // The Modbus file gives a result with an empty message, so its line ends after the colon.
    EXPECT_EQ(check(103), (QStringList{http, "ModbusTCPM_SetAccess.xml: "}));
    EXPECT_EQ(check(101), (QStringList{http})) << "the Modbus step of 101 opens nothing";
    EXPECT_EQ(check(106), (QStringList{http, bacnet}));
    EXPECT_EQ(check(9), (QStringList{bacnet}));
    EXPECT_EQ(check(105), (QStringList{http})) << "the BACnet step of 105 opens nothing";
    // Variant 6 gives no results even though all three files are present.
    EXPECT_EQ(check(6), QStringList()) << "no step row";
}

TEST_F(FieldTableChecks, UnreadableFileIsReported)
{
    // The XML stops without closing its elements, so loading fails, and the parser's detail
    // follows the fixed prefix.
    testing::writeFile(dir.filePath("BACnet_Slave.xml"), "<BACnet_to_Modbus><BACnet_in_Read>");
    const QStringList lines = check(9);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("BACnet_Slave.xml: The file BACnet_Slave.xml cannot be read: ")) << lines[0].toStdString();
}

// The window's OK refuses a table whose filled rows follow a row without its key, since the save
// would leave them out; the project check and an import into another table of the file do too.
TEST(RowGaps, AreRefusedByTheCheckAndByImportsAsByTheWindow)
{
    // One Modbus row with all its attributes; %1 takes the IP address, which is left empty in the
    // first row to make the gap.
    const QString modbusRow = "<row Enable=\"Y\" IP_Address=\"%1\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\" "
                              "Address=\"0\" NPoint=\"1\" PollTime=\"0\" OnChange=\"N\" MaxError=\"0\" Position=\"0\" "
                              "Bit=\"0\" Mnemonic=\"\"/>";
    struct Case {
        int variant;
        const char* file;
        QString content;
        QString message;
    };
    // Each case puts a row without its key before a filled row. The HTTP case's second row has
    // only a blank endpoint and method, so it gets the message for an empty row followed by one
    // filled row. The first row of the PROFINET case counts as filled through its Enable and
    // Mnemonic.
    const std::vector<Case> cases = {
        {103, "ModbusTCPM_SetAccess.xml",
         "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/><Modbus_Write>" + modbusRow.arg("") + modbusRow.arg("10.0.0.2")
             + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>",
         "Row 1 has no Slave IP Address, so it would not be saved, nor any row after it (2 filled rows in all). Fill in "
         "or delete row 1."},
        {103, "HTTP_REST_Server.xml",
         "<HTTP_REST_Server><row Enable=\"Y\" Endpoint=\"/a\" Method=\"GET\" Template=\"\" Mnemonic=\"\"/>"
         "<row Enable=\"Y\" Endpoint=\" \" Method=\"\" Template=\"\" Mnemonic=\"\"/>"
         "<row Enable=\"Y\" Endpoint=\"/c\" Method=\"GET\" Template=\"\" Mnemonic=\"\"/></HTTP_REST_Server>",
         "Row 2 is empty, so the filled row after it would not be saved. Fill in or delete row 2."},
        {9, "BACnet_Slave.xml",
         "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"\" Eng_Unit=\"95\" Position=\"0\" Bit=\"\" Length=\"4\" "
         "Mnemonic=\"\"/><row Data_Type=\"Analog Input\" Eng_Unit=\"95\" Position=\"0\" Bit=\"\" Length=\"4\" "
         "Mnemonic=\"\"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>",
         "Row 1 has no Data Type, so it would not be saved, nor any row after it (2 filled rows in all). Fill in or "
         "delete row 1."},
        {9, "MQTT_Set_Topic.xml",
         "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"\" Retained=\"N\" QoS=\"\" Mnemonic=\"\"/>"
         "<row Topic=\"t\" Retained=\"N\" QoS=\"1\" DataType=\"Int\" Dimension=\"2\" Position=\"0\" Mnemonic=\"\"/>"
         "</MQTT_Publish><MQTT_Subscribe/></MQTT_Set_Topic>",
         "Row 1 has no Topic, so it would not be saved, nor any row after it (2 filled rows in all). Fill in or delete "
         "row 1."},
        {27, "PROFINET_Master.xml",
         "<EtherNetIP_Master_Access><row Enable=\"N\" IP_Address=\"\" Mnemonic=\"x\"/><row IP_Address=\"10.0.0.1\"/>"
         "</EtherNetIP_Master_Access>",
         "Row 1 has no IP Address, so it would not be saved, nor any row after it (2 filled rows in all). Fill in or "
         "delete row 1."},
    };
    const Catalogue catalogue;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        // A fresh folder per case, so the check meets only this file.
        QTemporaryDir dir;
        testing::writeFile(dir.filePath(test.file), test.content.toUtf8());
        QStringList messages;
        for (const ProjectCheckResult& result : checkProject(dir.path(), test.variant, catalogue))
            messages << result.message;
        EXPECT_EQ(messages, QStringList{test.message}) << messages.join("|").toStdString();
    }

    // An import into the read table leaves the write table as the file holds it: the save would
    // drop its rows after the gap, so nothing is imported.
    QTemporaryDir dir;
    // The Modbus case is written again. Its gap lies in Modbus_Write, while the import targets the
    // read table.
    testing::writeFile(dir.filePath(cases[0].file), cases[0].content.toUtf8());
    const QByteArray before = testing::readFile(dir.filePath(cases[0].file));
    testing::writeFile(dir.filePath("in.csv"), "Slave IP Address;Port;Slave ID;Type;Address;NPoint;Poll Time;Max Error;"
                                               "Position;Start Bit\n10.0.0.1;502;1;Coil Status;0;1;100;0;0;0\n");
    const testing::CliRun run =
        testing::runCli({"table", "import", "--variant", "103", dir.path(), "modbus-read", dir.filePath("in.csv")});
    // The import exits with status 1, the error names the other table's gap, and the file's bytes
    // stay as they were.
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.err.endsWith("the project fails the window's checks outside this table: " + cases[0].message + "\n"))
        << run.err.toStdString();
    EXPECT_EQ(testing::readFile(dir.filePath(cases[0].file)), before);
}

}  // namespace
}  // namespace lumicor

/*
 * Tests the Modbus TCP master field-table window, which shows a Modbus_Read table and a
 * Modbus_Write table on two tab pages backed by one XML file. Each test starts from a file with
 * one read rule and an empty write section. The tests cover saving an edited write rule on OK,
 * keeping window and file when a read rule fails validation, copy and paste staying within one
 * table, Enter moving across cells when the jump setting is on, row delete and insert, and the
 * texts the window takes from the catalogue.
 */
#include "ui/fieldtables/FieldWindowTesting.h"
#include "ui/fieldtables/ModbusTcpMasterWindow.h"

#include <QTabBar>

namespace lumicor {
namespace {

using namespace testing;
using M = ModbusTcpMasterRules;

// One read rule with Index_Topic -1 and no write rules.
const QByteArray fixture = "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
                           "<row Enable=\"Y\" IP_Address=\"10.0.0.1\" Port=\"502\" Slave_ID=\"3\" Type=\"Input Register\" "
                           "Address=\"7\" NPoint=\"2\" PollTime=\"500\" MaxError=\"0\" Position=\"4\" Bit=\"0\" "
                           "Swap=\"N\" SwapWord=\"N\" Index_Topic=\"-1\" Mnemonic=\"room\"/></Modbus_Read>"
                           "<Modbus_Write/></PROFINET_Master_to_Modbus_TCP_Master>";

struct ModbusWindow : FieldWindowFixture {
    ModbusWindow() { writeFile(path, fixture); }
    QString path = context.state.files.modbusTcpMaster;
};

TEST_F(ModbusWindow, EditedWriteRuleIsSavedOnOk)
{
    TFModbus_TCP_Master_Set_Access window(context);
    open(window);
    // The rule table is read directly to confirm the file was loaded.
    EXPECT_EQ(window.rules.read.cell(1, M::ReadMnemonic), "room");
    // Rule columns count from 1 while view columns count from 0, hence the -1; the Topic column is
    // hidden.
    EXPECT_TRUE(window.ACG_Modbus_Read->isColumnHidden(M::ReadTopic - 1));

    // Switches to the Modbus Write page by clicking the centre of its tab, as a user would.
    QTest::mouseClick(window.pages->tabBar(), Qt::LeftButton, {}, window.pages->tabBar()->tabRect(1).center());
    RuleTableView& write = *window.ACG_Modbus_Write;
    // The write table starts empty, so row 1 is filled cell by cell with values that pass
    // validation.
    typeInCell(write, {1, M::WriteIp}, "10.0.0.9");
    typeInCell(write, {1, M::WritePort}, "502");
    typeInCell(write, {1, M::WriteSlaveId}, "1");
    chooseInCell(write, {1, M::WriteType}, "Coil Status");
    typeInCell(write, {1, M::WriteAddress}, "16");
    typeInCell(write, {1, M::WriteNPoint}, "8");
    typeInCell(write, {1, M::WritePollTime}, "0");
    // Clicking the OnChange cell sets it to Y; cells never touched, such as OnCMD, Swap and
    // SwapWord, are saved as empty attributes.
    clickCell(write, {1, M::WriteOnChange});
    typeInCell(write, {1, M::WriteMaxError}, "3");
    chooseInCell(write, {1, M::WritePosition}, "20");
    chooseInCell(write, {1, M::WriteBit}, "0");
    typeInCell(write, {1, M::WriteMnemonic}, "valves");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The read rule comes back with the same attributes in the same order, only reformatted, and
    // write rows carry no Index_Topic attribute.
    EXPECT_EQ(readFile(path).toStdString(),
              "<PROFINET_Master_to_Modbus_TCP_Master>\n"
              "  <Modbus_Read>\n"
              "    <row Enable=\"Y\" IP_Address=\"10.0.0.1\" Port=\"502\" Slave_ID=\"3\" Type=\"Input Register\" "
              "Address=\"7\" NPoint=\"2\" PollTime=\"500\" MaxError=\"0\" Position=\"4\" Bit=\"0\" Swap=\"N\" "
              "SwapWord=\"N\" Index_Topic=\"-1\" Mnemonic=\"room\" />\n"
              "  </Modbus_Read>\n"
              "  <Modbus_Write>\n"
              "    <row Enable=\"Y\" IP_Address=\"10.0.0.9\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\" "
              "Address=\"16\" NPoint=\"8\" PollTime=\"0\" OnChange=\"Y\" OnCMD=\"\" MaxError=\"3\" Position=\"20\" "
              "Bit=\"0\" Swap=\"\" SwapWord=\"\" Mnemonic=\"valves\" />\n"
              "  </Modbus_Write>\n"
              "</PROFINET_Master_to_Modbus_TCP_Master>\n"
              "<!--SW_VERSION = 1.000-->\n");
}

TEST_F(ModbusWindow, ValidationFailureKeepsTheWindowOpenAndTheFile)
{
    TFModbus_TCP_Master_Set_Access window(context);
    open(window);
    // NPoint is typed first and the type chosen after; with Holding Register the value 126 exceeds
    // the range 1 to 125 named in the message.
    typeInCell(*window.ACG_Modbus_Read, {1, M::ReadNPoint}, "126");
    chooseInCell(*window.ACG_Modbus_Read, {1, M::ReadType}, "Holding Register");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Error row 1!! [Modbus Read] NPoint must be between 1 and 125");
    EXPECT_TRUE(window.isVisible());
    // Validation failure writes nothing, so the file is still the fixture.
    EXPECT_EQ(readFile(path), fixture);
}

TEST_F(ModbusWindow, RowsPasteOnlyIntoTheirOwnTableAndEnterJumpsInBothTables)
{
    // The jump setting is set before the window is constructed.
    context.state.settings.enableJumpFieldTables = true;
    TFModbus_TCP_Master_Set_Access window(context);
    open(window);
    // A row copied from the read table cannot be pasted into the write table: the paste shows an
    // error and leaves write row 1 empty.
    window.ACG_Modbus_Read->setCurrentCell({1, 2});
    QTest::mouseClick(window.rowButtons->Btn_CopyRow, Qt::LeftButton);
    window.pages->setCurrentIndex(1);
    window.ACG_Modbus_Write->setCurrentCell({1, 2});
    QTest::mouseClick(window.rowButtons->Btn_PasteRow, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Error!!! Copy a valid row before Paste it");
    EXPECT_EQ(window.rules.write.cell(1, M::WriteIp), "");

    // With the jump setting on, Enter moves from column 2 to column 3 of the same row; the check
    // is repeated in the read table so both tables get the behaviour.
    QTest::keyClick(window.ACG_Modbus_Write, Qt::Key_Return);
    EXPECT_EQ(window.ACG_Modbus_Write->currentCell(), (CellPosition{1, 3}));
    window.pages->setCurrentIndex(0);
    window.ACG_Modbus_Read->setCurrentCell({1, 2});
    QTest::keyClick(window.ACG_Modbus_Read, Qt::Key_Return);
    EXPECT_EQ(window.ACG_Modbus_Read->currentCell(), (CellPosition{1, 3}));

    window.ACG_Modbus_Read->setCurrentCell({1, 2});
    // Answering Yes deletes the only read rule, leaving row 1 empty.
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(window.rowButtons->Btn_DelRow, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), "Are you sure to delete the Row number 1");
    EXPECT_EQ(window.rules.read.cell(1, M::ReadIp), "");
    // A freshly inserted row starts with Enable set to Y.
    QTest::mouseClick(window.rowButtons->Btn_InsRow, Qt::LeftButton);
    EXPECT_EQ(window.rules.read.cell(1, M::ReadEnable), "Y");
}

TEST_F(ModbusWindow, TextsComeFromTheCatalogue)
{
    // The window is not shown; its texts are already set once it is constructed.
    TFModbus_TCP_Master_Set_Access window(context);
    EXPECT_EQ(window.windowTitle(), "Set Modbus TCP Master Access");
    EXPECT_EQ(window.pages->tabText(1), "Modbus Write");
    EXPECT_EQ(window.rowButtons->Btn_DelRow->text(), "Delete Row");
    EXPECT_EQ(window.rowButtons->Btn_CopyRow->text(), "Copy Row");
    EXPECT_EQ(window.rowButtons->Btn_PasteRow->toolTip(), "Paste the Copied Fields in the Selected Row");
    EXPECT_EQ(window.rules.read.column(M::ReadSwapWord).title, "Swap Word");
    EXPECT_EQ(window.rules.read.column(M::ReadTopic).title, "Topic");
    // The read table's Enable column has no hint while the write table's has one, so hints are per
    // table.
    EXPECT_EQ(window.rules.read.column(M::ReadEnable).hint, "");
    EXPECT_EQ(window.rules.write.column(M::WriteEnable).hint, "Enable or Disable the Modbus Rule");
    EXPECT_EQ(window.rules.write.column(M::WriteMnemonic).hint, "Insert the Description of Modbus Rule");
}

}  // namespace
}  // namespace lumicor

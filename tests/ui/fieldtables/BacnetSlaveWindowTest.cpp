/*
 * Tests the BACnet slave set-access window and its engineering-unit picker. The checks cover
 * editing both tables and saving exact XML, picking a unit by double-click, refusing a position
 * out of range, files holding more rows than the tables can show, and the window's catalogue
 * texts. Before each test, the fixture writes a file with one read row and no write rows to the
 * BACnet slave path. Each test then opens the window and drives it with cell helpers, and checks
 * boxes and the file on disk.
 */
#include "support/UiTestHelpers.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/fieldtables/EngUnitPicker.h"
#include "ui/fieldtables/FieldWindowTesting.h"

#include <QPushButton>

namespace lumicor {
namespace {

using namespace testing;
using B = BacnetSlaveObjects;

// One read row for Analog Input at position 0 with unit 62, and an empty write section.
const QByteArray fixture = "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"62\" "
                           "Position=\"0\" Bit=\"\" Length=\"4\" Swap=\"N\" Mnemonic=\"Room\"/></BACnet_in_Read>"
                           "<BACnet_in_Write/></BACnet_to_Modbus>";

struct BacnetWindow : FieldWindowFixture {
    // The file is written after path, picker and window are initialised, because members are set
    // up before the constructor body runs.
    BacnetWindow() { writeFile(path, fixture); }

    // Double-clicks a unit cell; the picker is driven by pick while it is open.
    void doubleClickUnit(RuleTableView& view, int row, std::function<void(TFBACnet_Eng_Unit&)> pick)
    {
        // The picker opens as a modal dialog and blocks the double-click, so its driver must be
        // registered first.
        onNextModal([pick](QWidget* modal) { pick(*qobject_cast<TFBACnet_Eng_Unit*>(modal)); });
        // The model is zero-based: table row 2 and column EngUnit are model index (1, EngUnit -
        // 1). Scrolling puts the cell on screen so its centre can be clicked.
        view.scrollTo(view.tableModel()->index(row - 1, B::EngUnit - 1));
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, {row, B::EngUnit}));
    }

    QString path = context.state.files.bacnetSlave;
    TFBACnet_Eng_Unit picker{context};
    TFBACnetSlaveSetAccess window{context, picker};
};

TEST_F(BacnetWindow, ChoosingAWriteTypeFillsTheLengthAndOkSaves)
{
    open(window);
    window.pages->setCurrentIndex(1);
    RuleTableView& write = *window.ACG_BACnet_in_Write;
    // Length 2 is typed first, and the following type choice overwrites it with 4.
    typeInCell(write, {1, B::Length}, "2");
    chooseInCell(write, {1, B::DataType}, "Analog Out");
    EXPECT_EQ(window.objects.write.cell(1, B::Length), "4");
    typeInCell(write, {1, B::EngUnit}, "95");
    chooseInCell(write, {1, B::Position}, "10");
    typeInCell(write, {1, B::Mnemonic}, "Valve");
    // A click toggles the Swap Word cell, stored as Y in the file below.
    clickCell(write, {1, B::SwapWord});

    window.pages->setCurrentIndex(0);
    RuleTableView& read = *window.ACG_BACnet_in_Read;
    chooseInCell(read, {2, B::DataType}, "Analog Value");
    EXPECT_EQ(window.objects.read.cell(2, B::Length), "4") << "the read table fills it as the write table does";
    typeInCell(read, {2, B::EngUnit}, "98");
    chooseInCell(read, {2, B::Position}, "4");
    // Length typed after the type choice stays 2, as the saved read row shows.
    typeInCell(read, {2, B::Length}, "2");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_EQ(window.result(), QDialog::Accepted);
    // The saved file has these features. Row 1, loaded without SwapWord, is written with SwapWord
    // "N". The new rows have empty Swap or Mnemonic values. A version comment follows the root.
    EXPECT_EQ(readFile(path).toStdString(),
              "<BACnet_to_Modbus>\n"
              "  <BACnet_in_Read>\n"
              "    <row Data_Type=\"Analog Input\" Eng_Unit=\"62\" Position=\"0\" Bit=\"\" Length=\"4\" Swap=\"N\" "
              "SwapWord=\"N\" Mnemonic=\"Room\" />\n"
              "    <row Data_Type=\"Analog Value\" Eng_Unit=\"98\" Position=\"4\" Bit=\"\" Length=\"2\" Swap=\"\" "
              "SwapWord=\"\" Mnemonic=\"\" />\n"
              "  </BACnet_in_Read>\n"
              "  <BACnet_in_Write>\n"
              "    <row Data_Type=\"Analog Out\" Eng_Unit=\"95\" Position=\"10\" Bit=\"\" Length=\"4\" Swap=\"\" "
              "SwapWord=\"Y\" Mnemonic=\"Valve\" />\n"
              "  </BACnet_in_Write>\n"
              "</BACnet_to_Modbus>\n"
              "<!--SW_VERSION = 1.000-->\n");
}

TEST_F(BacnetWindow, UnitPickerRoundTrip)
{
    open(window);
    RuleTableView& read = *window.ACG_BACnet_in_Read;
    QString shownCode, shownLabel;
    // Row 1 holds 62, so the picker opens showing that code and its label. Temperature's third
    // unit, at index 2, chosen and confirmed, stores 181.
    doubleClickUnit(read, 1, [&](TFBACnet_Eng_Unit& unit) {
        shownCode = unit.E_Selected_EU->text();
        shownLabel = unit.Label5->text();
        unit.CB_Select_Type->setCurrentIndex(unit.CB_Select_Type->findText("Temperature"));
        // The type handler is called by hand after the index is set, so the unit list is refilled
        // for Temperature.
        unit.CB_Select_TypeSelect();
        unit.CB_Select_Unit->setCurrentIndex(2);
        QTest::mouseClick(unit.Btn_Select_Eng_Unit, Qt::LeftButton);
        EXPECT_EQ(unit.Label5->text(), "-> degrees-Kelvin-per-hour");
        QTest::mouseClick(unit.Btn_OK, Qt::LeftButton);
    });
    EXPECT_EQ(shownCode, "62");
    EXPECT_EQ(shownLabel, "-> degrees-Celsius");
    EXPECT_EQ(window.objects.read.cell(1, B::EngUnit), "181");

    // A code that is not a number shows as unknown in the picker.
    window.objects.read.setCell(2, B::EngUnit, "abc");
    doubleClickUnit(read, 2, [&](TFBACnet_Eng_Unit& unit) {
        shownLabel = unit.Label5->text();
        // The same picker object is used again, so its category is still Temperature.
        EXPECT_EQ(unit.CB_Select_Type->currentText(), "Temperature") << "the category stays from the last use";
        unit.E_Selected_EU->setText("5");
        QTest::mouseClick(unit.Btn_Cancel, Qt::LeftButton);
    });
    EXPECT_EQ(shownLabel, "-> unknown");
    // Cancel leaves the cell as it was, even though a code was typed in the picker.
    EXPECT_EQ(window.objects.read.cell(2, B::EngUnit), "abc");
}

TEST_F(BacnetWindow, ValidationFailureKeepsTheWindowOpenAndTheFile)
{
    const QByteArray badPosition = "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write><row Data_Type=\"Analog Out\" "
                                   "Eng_Unit=\"95\" Position=\"1500\" Bit=\"\" Length=\"4\" Mnemonic=\"\"/>"
                                   "</BACnet_in_Write></BACnet_to_Modbus>";
    writeFile(path, badPosition);
    open(window);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // 1500 is one past the allowed 0 to 1499, and the message names the row and the table.
    EXPECT_EQ(boxes.lastText(), "Error row 1!! [BACnet in Write] Position must be between 0 and 1499");
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(readFile(path), badPosition);
}

TEST_F(BacnetWindow, RowsTheTablesCannotShowAreDroppedOnlyAfterConfirmation)
{
    writeFile(context.state.files.parGen, "<Par_Gen><BACnet_Desc_Chars_Limit>1</BACnet_Desc_Chars_Limit></Par_Gen>");
    QByteArray xml = "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write>";
    // 1002 write rows are written, two more than the 1000 the write table shows.
    for (int n = 1; n <= 1002; ++n)
        xml += "<row Data_Type=\"Binary Out\" Eng_Unit=\"95\" Position=\"0\" Bit=\"0\" Length=\"1\" Mnemonic=\"\"/>";
    xml += "</BACnet_in_Write></BACnet_to_Modbus>";
    writeFile(path, xml);
    open(window);
    EXPECT_EQ(window.objects.write.rowCount(), 1000);
    EXPECT_EQ(boxes.lastText(), "The file BACnet_Slave.xml holds 2 more rows than the tables can show. They are not "
                                "shown; saving will leave them out.");

    // OK asks before dropping the two hidden rows. No keeps the window open and the file
    // untouched.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.lastText().startsWith("2 rows of the file BACnet_Slave.xml are not shown"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(readFile(path), xml);

    // No answer is queued for this second OK; the window is accepted and the file keeps the 1000
    // shown rows.
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_EQ(readFile(path).count("<row "), 1000);
}

TEST_F(BacnetWindow, TextsComeFromTheCatalogue)
{
    EXPECT_EQ(window.windowTitle(), "BACnet Set Access");
    EXPECT_EQ(window.pages->tabText(0), "BACnet in Read");
    EXPECT_EQ(window.objects.write.column(B::SwapWord).title, "Swap Word");
    EXPECT_EQ(window.Btn_OK->toolTip(), "Confirm and save the SNMP Trap List");
    EXPECT_EQ(picker.windowTitle(), "Select the BACnet Engineering Unit");
    EXPECT_EQ(picker.Btn_Select_Eng_Unit->text(), "Select Engineering Unit");
    // The picker offers 23 unit categories.
    EXPECT_EQ(picker.CB_Select_Type->count(), 23);
}

}  // namespace
}  // namespace lumicor

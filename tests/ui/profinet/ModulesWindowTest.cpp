/*
 * Tests the modules window that the network window's Modules button opens for the selected device.
 * The fixture opens the network window and adds one device from the catalogue. Each test then
 * edits the slot and parameter tables inside a modal callback and presses OK or Cancel there. The
 * tests check that edits stay in the window's working copy until OK, and that OK writes them into
 * the device. Cells are read through 1-based rows and columns. Model indexes take the 0-based row
 * and the working copy's column constant unchanged.
 */
#include "ui/profinet/ProfinetWindowFixture.h"

namespace lumicor {
namespace {

using namespace testing;
using WC = profinet::TModulesWorkingCopy;

// The tables' cell() counts columns from 1, while the working copy's column constants are model
// columns counted from 0, so cell(row, field(WC::Module)) and index(row - 1, WC::Module) name the
// same cell.
constexpr int field(int column) { return column + 1; }

struct ModulesWindow : ProfinetWindowFixture {
    // Every test starts with the network window open and one device added from the catalogue, in
    // that order.
    ModulesWindow()
    {
        openNetwork();
        addFromCatalogue();
    }

    // Looked up again on each call rather than kept, so after the network is opened again the test
    // reads whatever the list then holds.
    profinet::TPROFINET_Device& device() { return *network.List_PROFINET_Device.back(); }
    RuleTable& slotTable() { return modules.ASG_SlotModule->table(); }
    RuleTable& parameters() { return modules.ASG_ModProp->table(); }

    // The slot table row of slot number and subslot text start ("" for a slot without module).
    int slotRow(const QString& slot, const QString& subslot = {})
    {
        // Rows run from 1 to rowCount inclusive. An empty subslot prefix matches every row, so
        // slotRow("1") gives the first row of slot 1. A result of 0 means no match, which the
        // tests check with ASSERT_GT(row, 0).
        for (int row = 1; row <= slotTable().rowCount(); ++row) {
            if (slotTable().cell(row, field(WC::Slot)) == slot && slotTable().cell(row, field(WC::Subslot)).startsWith(subslot))
                return row;
        }
        return 0;
    }

    // Presses "Modules", lets edit work in the modules window, then presses button there.
    void editModules(const std::function<void()>& edit, bool ok)
    {
        // The callback is registered before the click because the modules window runs modally: the
        // click returns only after the callback's edit and button press have closed it.
        onNextModal([this, edit, ok](QWidget* modal) {
            ASSERT_EQ(modal, &modules);
            edit();
            QTest::mouseClick(ok ? modules.Btn_OK : modules.Btn_Cancel, Qt::LeftButton);
        });
        QTest::mouseClick(network.Btn_Modules, Qt::LeftButton);
    }

    // The module choices the slot table offers in the module cell of row.
    QStringList moduleChoices(int row)
    {
        const QModelIndex cell = modules.ASG_SlotModule->tableModel()->index(row - 1, WC::Module);
        return cell.data(RuleTableModel::ChoicesRole).toStringList();
    }
};

// Cancel leaves slot 1 empty, OK writes the chosen module into the device, and the choice survives
// saving and reading the network again.
TEST_F(ModulesWindow, ModuleChoiceIsWrittenBackOnOkOnly)
{
    const QString slotOneBefore = slotNumbered(device(), 1)->Selected_Module ? "module" : "none";
    editModules(
        [this] {
            const int row = slotRow("1");
            ASSERT_GT(row, 0);
            // The empty entry is the "no module" choice, offered alongside the one module that
            // slot 1 allows.
            EXPECT_EQ(moduleChoices(row), (QStringList{"", "Mixed module (A-1)"}));
            chooseInCell(*modules.ASG_SlotModule, {row, field(WC::Module)}, "Mixed module (A-1)");
        },
        false);
    EXPECT_EQ(slotOneBefore, "none");
    EXPECT_EQ(slotNumbered(device(), 1)->Selected_Module, nullptr);

    editModules(
        [this] {
            chooseInCell(*modules.ASG_SlotModule, {slotRow("1"), field(WC::Module)}, "Mixed module (A-1)");
            // Choosing the module creates its subslot rows, whose subslot text starts with "1 -
            // Channel 1" and whose submodule and input size come from the module.
            const int row = slotRow("1", "1 - Channel 1");
            ASSERT_GT(row, 0);
            EXPECT_EQ(slotTable().cell(row, field(WC::Submodule)), "Input byte");
            EXPECT_EQ(slotTable().cell(row, field(WC::Input)), "1");
            typeInCell(*modules.ASG_SlotModule, {row, field(WC::Mnemonic)}, "inputs");
        },
        true);
    const profinet::TPROFINET_Slot* slotOne = slotNumbered(device(), 1);
    ASSERT_NE(slotOne->Selected_Module, nullptr);
    EXPECT_EQ(slotOne->Selected_Module->choiceText(), "Mixed module (A-1)");

    // Saved and read again: the choice is part of the network file.
    QTest::mouseClick(network.Btn_OK, Qt::LeftButton);
    openNetwork();
    ASSERT_NE(slotNumbered(device(), 1)->Selected_Module, nullptr);
}

// The access point row of slot 0 cannot change module or submodule. Emptying slot 2's module
// collapses its subslot rows into one row with an empty subslot. Cancel then leaves the device's
// slot 2 module in place.
TEST_F(ModulesWindow, EmptyModuleChoiceLeavesOneRowAndFixedSlotsCannotChange)
{
    editModules(
        [this] {
            const int accessPointRow = slotRow("0", "1 - Head");
            ASSERT_GT(accessPointRow, 0);
            EXPECT_EQ(slotTable().cell(accessPointRow, field(WC::Module)), "Net head (NET-1)");
            // Checks the model's flags directly, because the column constants are model columns.
            for (const int column : {WC::Module, WC::Submodule})
                EXPECT_FALSE(modules.ASG_SlotModule->tableModel()->index(accessPointRow - 1, column).flags()
                             & Qt::ItemIsEditable);
            const int rowsBefore = slotTable().rowCount();
            chooseInCell(*modules.ASG_SlotModule, {slotRow("2"), field(WC::Module)}, "");
            EXPECT_LT(slotTable().rowCount(), rowsBefore);
            const int emptied = slotRow("2");
            EXPECT_EQ(slotTable().cell(emptied, field(WC::Subslot)), "");
            // No row of slot 2 has a subslot starting with "1" any more, so the lookup returns 0.
            EXPECT_EQ(slotRow("2", "1"), 0);
        },
        false);
    ASSERT_NE(slotNumbered(device(), 2)->Selected_Module, nullptr);
}

// Choosing the "Output word" submodule fills the parameter table. Row 1 holds the group title and
// rows 2 and 3 hold Mode and Limit. Mode shows its choices by name, but the device stores its
// value: "On" is saved as "1".
TEST_F(ModulesWindow, DiscreteParameterIsStoredAsItsValue)
{
    editModules(
        [this] {
            const int row = slotRow("2", "1");
            ASSERT_GT(row, 0);
            chooseInCell(*modules.ASG_SlotModule, {row, field(WC::Submodule)}, "Output word");
            ASSERT_EQ(parameters().cell(1, 1), "Settings");
            ASSERT_EQ(parameters().cell(2, field(WC::ParameterName)), "Mode");
            // Model row 1 is table row 2, the Mode parameter.
            const QModelIndex value = modules.ASG_ModProp->tableModel()->index(1, WC::Value);
            EXPECT_EQ(value.data(RuleTableModel::ChoicesRole).toStringList(), (QStringList{"Off", "On", "Many"}));
            EXPECT_EQ(parameters().cell(2, field(WC::Value)), "On") << "the description's default";
            EXPECT_EQ(parameters().cell(3, field(WC::Value)), "10");
            // Choosing Off and then On passes through the choice path twice and ends on the
            // default again.
            chooseInCell(*modules.ASG_ModProp, {2, field(WC::Value)}, "Off");
            chooseInCell(*modules.ASG_ModProp, {2, field(WC::Value)}, "On");
            typeInCell(*modules.ASG_ModProp, {3, field(WC::Value)}, "55");
            // A value its data type or allowed values do not permit is refused, naming both.
            typeInCell(*modules.ASG_ModProp, {3, field(WC::Value)}, "150");
            QCoreApplication::processEvents();
            EXPECT_EQ(boxes.texts(),
                      QStringList{"The value \"150\" is not allowed for the parameter \"Limit\". It allows: 0..100"});
            EXPECT_EQ(parameters().cell(3, field(WC::Value)), "55");
            typeInCell(*modules.ASG_ModProp, {2, field(WC::ParameterMnemonic)}, "mode");
        },
        true);
    const profinet::TPROFINET_Subslot& subslot = slotNumbered(device(), 2)->SubSlotList.front();
    ASSERT_FALSE(subslot.ParametersList.empty());
    const auto& group = subslot.ParametersList.front();
    // Index 0 is Mode and index 1 is Limit; the title row is not among the parameters.
    EXPECT_EQ(group.Parameters_List[0].FValue, "1");
    EXPECT_EQ(group.Parameters_List[0].FMnemonic, "mode");
    EXPECT_EQ(group.Parameters_List[1].FValue, "55");
}

// Esc, Cancel and the close button ask before discarding what was chosen or typed (a cell still
// being edited too); without changes they just close. OK takes the choices into the device,
// whose network window then asks before discarding them in turn.
TEST_F(ModulesWindow, LeavingWithUnsavedChoicesAsksFirst)
{
    // The device is saved first, so the network window's question at the end comes only from the
    // module choice taken in with OK.
    QTest::mouseClick(network.Btn_OK, Qt::LeftButton);  // the added device is saved
    openNetwork();
    boxes.shown.clear();
    editModules([] {}, false);
    EXPECT_TRUE(boxes.shown.empty()) << "nothing changed: Cancel just closes";

    // Typing "h" opens an edit of the head's mnemonic cell that is not yet committed. Closing
    // still asks, and answering Yes discards it, so the device's mnemonic stays empty.
    onNextModal([this](QWidget*) {
        RuleTableView& grid = *modules.ASG_SlotModule;
        grid.setFocus();
        grid.setCurrentCell({slotRow("0", "1 - Head"), field(WC::Mnemonic)});
        QTest::keyClicks(&grid, "h");
        boxes.answerNext(MessageAnswer::Yes);
        modules.close();
    });
    QTest::mouseClick(network.Btn_Modules, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(slotNumbered(device(), 0)->SubSlotList.front().FMnemonic, "");

    // Answering No to Esc keeps the window open with the choice shown. Cancel then asks again,
    // which is the third box, and the device's slot 1 stays empty.
    onNextModal([this](QWidget*) {
        chooseInCell(*modules.ASG_SlotModule, {slotRow("1"), field(WC::Module)}, "Mixed module (A-1)");
        boxes.answerNext(MessageAnswer::No);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(boxes.shown.size(), 2u);
        EXPECT_TRUE(modules.isVisible());
        EXPECT_GT(slotRow("1", "1 - Channel 1"), 0) << "the choice is still shown";
        QTest::mouseClick(modules.Btn_Cancel, Qt::LeftButton);
    });
    QTest::mouseClick(network.Btn_Modules, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(slotNumbered(device(), 1)->Selected_Module, nullptr);

    editModules([this] { chooseInCell(*modules.ASG_SlotModule, {slotRow("1"), field(WC::Module)}, "Mixed module (A-1)"); },
                true);
    EXPECT_EQ(boxes.shown.size(), 3u) << "OK asks nothing";
    ASSERT_NE(slotNumbered(device(), 1)->Selected_Module, nullptr);
    // The network window holds a change from the modules window, so its Cancel asks; answering No
    // keeps it open.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(network.Btn_Cancel, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 4u);
    EXPECT_TRUE(network.isVisible());
}

// A device from a categorised description is prepared straight into the modules window, without
// the network window. In its module list, category titles appear as disabled items between the
// choices. Info texts appear as tooltips, and the subslot column is wide enough for its longest
// text.
TEST_F(ModulesWindow, ChoicesAreGroupedInfoTextsAreTipsAndColumnsFitTheirTexts)
{
    auto categorised = networkTestDevice(categorisedTestGsdml());
    ASSERT_TRUE(categorised);
    modules.Prepare_Temp_Data(*categorised);
    open(modules);
    const int row = slotRow("1");
    ASSERT_GT(row, 0);
    modules.ASG_SlotModule->setCurrentCell({row, field(WC::Module)});
    // Opening the editor on the current cell makes the combo box the cell's index widget, which
    // qobject_cast then finds.
    modules.ASG_SlotModule->edit(modules.ASG_SlotModule->currentIndex());
    auto* combo = qobject_cast<QComboBox*>(modules.ASG_SlotModule->indexWidget(modules.ASG_SlotModule->currentIndex()));
    ASSERT_NE(combo, nullptr);
    QStringList items;
    for (int index = 0; index < combo->count(); ++index)
        items << combo->itemText(index);
    EXPECT_EQ(items, (QStringList{"", "Spare module", "Inputs", "Mixed module (A-1)", "Specials / Inputs",
                                  "Fixed module (B-1)"}));
    EXPECT_FALSE(combo->model()->flags(combo->model()->index(2, 0)) & Qt::ItemIsEnabled) << "a title is not a choice";
    // Item 3 is "Mixed module (A-1)"; Enter commits it to the working copy only.
    combo->setCurrentIndex(3);
    pressEnterIn(combo);
    EXPECT_EQ(categorised->SlotList[1].Selected_Module, nullptr) << "nothing reaches the device before OK";
    EXPECT_EQ(modules.workingCopy.SlotList[1].Selected_Module->FID, "MOD_A");

    const QModelIndex moduleCell = modules.ASG_SlotModule->tableModel()->index(slotRow("1", "1") - 1, WC::Module);
    EXPECT_EQ(moduleCell.data(Qt::ToolTipRole).toString(), "T_ModAInfo");
    const QModelIndex submoduleCell = modules.ASG_SlotModule->tableModel()->index(slotRow("1", "1") - 1, WC::Submodule);
    EXPECT_EQ(submoduleCell.data(Qt::ToolTipRole).toString(), "T_SmInInfo");

    const QFontMetrics metrics(modules.ASG_SlotModule->font());
    EXPECT_GE(modules.ASG_SlotModule->columnWidth(WC::Subslot), metrics.horizontalAdvance("32768 - Interface"));
    // Closes without OK, so the prepared device stays unchanged.
    modules.reject();
}

}  // namespace
}  // namespace lumicor

/*
 * Tests the working copy that the modules window edits in place of the device. Prepare_Temp_Data
 * fills the copy from a device. The slot table, choice lists and parameter rows are then read back
 * from the copy. chooseModule, chooseSubmodule and the cell and parameter edits change only the
 * copy, and writeBack later carries the result onto the device. The fixture builds a fresh device
 * and copy in SetUp, so each test starts from the description's defaults; one test builds its own
 * device from a categorised description.
 */
#include "NetworkTestDevice.h"

#include "core/profinet/network/ModulesWorkingCopy.h"

#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

using testing::networkTestDevice;
using testing::networkTestGsdml;
using W = TModulesWorkingCopy;

// The rows of one slot (by position) in the slot table.
std::vector<W::SlotRow> rowsOfSlot(const W& copy, int slot)
{
    // Keeps table order and matches each row's slot field against the argument, so index 0 of the
    // result is the first subslot row of that slot.
    std::vector<W::SlotRow> rows;
    for (const W::SlotRow& row : copy.slotRows()) {
        if (row.slot == slot)
            rows.push_back(row);
    }
    return rows;
}

class ModulesWorkingCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The device is checked for null before Prepare_Temp_Data dereferences it; ASSERT_TRUE in
        // SetUp ends the test there.
        device = networkTestDevice(networkTestGsdml());
        ASSERT_TRUE(device);
        // From here on the tests read and edit only the copy; the device keeps what it was built
        // with until writeBack.
        copy.Prepare_Temp_Data(*device);
    }

    std::unique_ptr<TPROFINET_Device> device;
    W copy;
};

TEST_F(ModulesWorkingCopyTest, SlotTableHasARowPerSubslotAndOneForASlotWithoutModule)
{
    // Slots 0, 1, 2, 3, 5: the head's 4 subslots, slot 1 empty, module A's 3, module B's 1, slot 5 empty.
    EXPECT_EQ(copy.slotRows().size(), 10u);
    // Slot 0 holds the access point: its module and built-in submodules cannot be changed, and
    // only the free physical subslot in row 3 takes a submodule.
    const std::vector<W::SlotRow> head = rowsOfSlot(copy, 0);
    ASSERT_EQ(head.size(), 4u);
    EXPECT_FALSE(head[0].moduleEditable);
    EXPECT_FALSE(head[0].submoduleEditable);
    EXPECT_TRUE(head[3].submoduleEditable);  // the free physical subslot
    // Cells are indexed by column constants of W; the subslot cell shows the subslot number, a
    // dash and the submodule name.
    EXPECT_EQ(head[1].cells[W::Subslot], QStringLiteral("32768 - Interface"));
    // No choices are offered for slot 0 because its module is fixed.
    EXPECT_TRUE(copy.moduleChoices(0).isEmpty());

    const std::vector<W::SlotRow> empty = rowsOfSlot(copy, 1);
    ASSERT_EQ(empty.size(), 1u);
    // An empty slot gets a single row marked by subslot -1. It has a module choice but no
    // mnemonic, because there is no subslot to hold one.
    EXPECT_EQ(empty[0].subslot, -1);
    EXPECT_EQ(empty[0].cells[W::Slot], QStringLiteral("1"));
    EXPECT_TRUE(empty[0].moduleEditable);
    EXPECT_FALSE(empty[0].mnemonicEditable);
    // The leading empty entry is the "no module" choice, which chooseModule takes as clearing the
    // slot. Each module follows as its name with the order number in parentheses.
    EXPECT_EQ(copy.moduleChoices(1), (QStringList{"", "Mixed module (A-1)"}));

    const W::SlotRow channel = rowsOfSlot(copy, 2)[0];
    // The full row of slot 2's first subslot, column by column; flag cells show N when unset, the
    // same Y/N spelling editSlotCell takes in the last test.
    EXPECT_EQ(channel.cells,
              (QStringList{"2", "1 - Channel 1", "Mixed module (A-1)", "T_ModAInfo", "Input byte", "T_SmInInfo", "0",
                           "0", "0", "0", "N", "N", "1", "0", ""}));
    // The arguments are slot 2 and its row 0: an empty entry first, then the submodules that
    // subslot allows.
    EXPECT_EQ(copy.submoduleChoices(2, 0), (QStringList{"", "Input byte", "Output word"}));
    const W::SlotRow free = rowsOfSlot(copy, 2)[1];
    EXPECT_TRUE(free.cells[W::Submodule].isEmpty());
    // A free subslot has no submodule, so there are no flags to set, yet a mnemonic can still be
    // typed.
    EXPECT_FALSE(free.flagsEditable);
    EXPECT_TRUE(free.mnemonicEditable);
}

TEST(ModulesWorkingCopy, ModuleChoicesAreGroupedByTheirCategories)
{
    // A description whose modules carry categories, so the choices come grouped.
    auto device = networkTestDevice(testing::categorisedTestGsdml());
    ASSERT_TRUE(device);
    W copy;
    copy.Prepare_Temp_Data(*device);
    // A module without an order number is offered by its name alone.
    EXPECT_EQ(copy.moduleChoices(1), (QStringList{"", "Spare module", "Mixed module (A-1)", "Fixed module (B-1)"}));
    // Each pair is the position in moduleChoices where a group starts, together with its label.
    // The uncategorised spare module at position 1 comes before any group.
    EXPECT_EQ(copy.moduleChoiceGroups(1),
              (std::vector<std::pair<int, QString>>{{2, "Inputs"}, {3, "Specials / Inputs"}}));
    // The module is chosen by the text shown, which for this module is its name alone.
    copy.chooseModule(1, QStringLiteral("Spare module"));
    ASSERT_TRUE(copy.SlotList[1].Selected_Module);
    EXPECT_EQ(copy.SlotList[1].Selected_Module->FID, QStringLiteral("MOD_C"));
    // A group list with no entries means the choices are shown flat.
    EXPECT_TRUE(copy.moduleChoiceGroups(5).empty()) << "module C alone, without a category";
}

TEST_F(ModulesWorkingCopyTest, ChoosingModulesAndSubmodulesRebuildsTheirRows)
{
    // An empty choice clears the module, so slot 2 collapses to the single row of an empty slot.
    copy.chooseModule(2, QString());
    EXPECT_EQ(rowsOfSlot(copy, 2).size(), 1u);
    EXPECT_FALSE(copy.SlotList[2].Selected_Module);
    // Module A brings its three subslots, so slot 1 now has three rows.
    copy.chooseModule(1, QStringLiteral("Mixed module (A-1)"));
    EXPECT_EQ(rowsOfSlot(copy, 1).size(), 3u);

    // Arguments are slot 1 and subslot index 1; the new submodule's parameters start at their
    // defaults.
    copy.chooseSubmodule(1, 1, QStringLiteral("Output word"));
    // Each parameter group yields a header row with parameter -1, followed by one row per
    // parameter. A parameter row's cells are name, value, allowed values, default and mnemonic.
    std::vector<W::ParameterRow> rows = copy.parameterRows(1, 1);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].parameter, -1);
    EXPECT_EQ(rows[0].cells[W::ParameterName], QStringLiteral("Settings"));
    EXPECT_EQ(rows[1].cells, (QStringList{"Mode", "On", "0..1", "1", ""})) << "a new submodule has the defaults";
    EXPECT_EQ(rows[2].cells[W::Value], QStringLiteral("10"));
    // An enumerated parameter offers its value names; a numeric range such as 0..100 offers none
    // and is typed instead.
    EXPECT_EQ(rows[1].valueChoices, (QStringList{"Off", "On", "Many"}));
    EXPECT_TRUE(rows[2].valueChoices.isEmpty());

    const Catalogue catalogue;
    // Arguments are slot, subslot, group and parameter index, then the value name. The last choice
    // wins, and it is stored as the number behind the name, as checked further down.
    copy.chooseParameterValue(1, 1, 0, 0, QStringLiteral("Off"));
    copy.chooseParameterValue(1, 1, 0, 0, QStringLiteral("On"));
    copy.typeParameterValue(1, 1, 0, 0, QStringLiteral("7"), catalogue);  // not stored: the parameter has choices
    // A typed value outside the range is refused with a message that names the range, and the
    // stored value stays as it was.
    EXPECT_EQ(copy.typeParameterValue(1, 1, 0, 1, QStringLiteral("150"), catalogue),
              QStringLiteral("The value \"150\" is not allowed for the parameter \"Limit\". It allows: 0..100"));
    // An empty message means the value was accepted and stored.
    EXPECT_EQ(copy.typeParameterValue(1, 1, 0, 1, QStringLiteral("55"), catalogue), QString());
    copy.setParameterMnemonic(1, 1, 0, 1, QStringLiteral("limit"));
    rows = copy.parameterRows(1, 1);
    EXPECT_EQ(rows[1].cells[W::Value], QStringLiteral("On"));
    // The row shows "On" while the parameter itself holds "1".
    EXPECT_EQ(copy.SlotList[1].SubSlotList[1].ParametersList[0].Parameters_List[0].FValue, QStringLiteral("1"));
    EXPECT_EQ(rows[2].cells, (QStringList{"Limit", "55", "0..100", "10", "limit"}));

    // Clearing the submodule removes its parameter rows; an out-of-range subslot index also yields
    // none rather than failing.
    copy.chooseSubmodule(1, 1, QString());
    EXPECT_TRUE(copy.parameterRows(1, 1).empty());
    EXPECT_TRUE(copy.parameterRows(1, 9).empty());
}

TEST_F(ModulesWorkingCopyTest, OkWritesTheChoicesBackAndCancelLeavesTheDeviceUnchanged)
{
    copy.chooseModule(1, QStringLiteral("Mixed module (A-1)"));
    // Arguments are slot, row within the slot, column and the text as typed.
    copy.editSlotCell(0, 0, W::Mnemonic, QStringLiteral("head"));
    copy.editSlotCell(1, 0, W::MapOnlyData, QStringLiteral("Y"));
    // Not a number: after writeBack the device holds 0 as the start address.
    copy.editSlotCell(1, 0, W::AddressIn, QStringLiteral("x"));
    copy.editSlotCell(1, 0, W::QuantityIn, QStringLiteral("12"));
    EXPECT_FALSE(device->SlotList[1].Selected_Module);  // nothing reaches the device before OK

    // Only here do the choices reach the device. The checks after the copy is replaced show the
    // device does not depend on the copy's objects.
    copy.writeBack(*device);
    copy = W();  // the window's copy is gone; the device still refers to its own modules
    ASSERT_TRUE(device->SlotList[1].Selected_Module);
    EXPECT_EQ(device->SlotList[1].Selected_Module->FID, QStringLiteral("MOD_A"));
    EXPECT_EQ(device->SlotList[0].SubSlotList[0].FMnemonic, QStringLiteral("head"));
    EXPECT_TRUE(device->SlotList[1].SubSlotList[0].FStatus);
    EXPECT_EQ(device->SlotList[1].SubSlotList[0].FStartAddIn, 0);
    EXPECT_EQ(device->SlotList[1].SubSlotList[0].FQuantityIn, 12);

    // This copy's slot count no longer matches the device. Its writeBack leaves the device alone,
    // so module A stays in slot 1 even though the copy cleared it.
    W mismatched;
    mismatched.Prepare_Temp_Data(*device);
    mismatched.SlotList.pop_back();
    mismatched.chooseModule(1, QString());
    mismatched.writeBack(*device);
    EXPECT_TRUE(device->SlotList[1].Selected_Module);
}

}  // namespace
}  // namespace lumicor::profinet

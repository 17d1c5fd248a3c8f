/*
 * Keeps the modules window's edits to one device's slots in a copy, turns that copy into the rows
 * of the slot and parameter tables, and applies the window's choices and cell edits to it.
 * Prepare_Temp_Data fills SlotList from the device first. After that, every reader and editor
 * finds slots, subslots, groups and parameters by position, and it returns empty or does nothing
 * when a position is out of range. The slot and subslot positions in each SlotRow, and the group
 * and parameter positions in each ParameterRow, are the ones the window passes back to the editing
 * methods. writeBack matches slots by position, so it belongs after Prepare_Temp_Data on the same
 * device.
 */
#include "core/profinet/network/ModulesWorkingCopy.h"

#include "core/common/Helpers.h"
#include "core/profinet/network/ParameterValues.h"

namespace lumicor::profinet {
namespace {

// Check-box cells hold "Y" or "N", and editSlotCell reads a tick back only as exactly "Y", so the
// two texts must stay in step.
QString checkText(bool checked)
{
    return checked ? QStringLiteral("Y") : QStringLiteral("N");
}

// Negatives are refused before the unsigned cast, so the -1 that marks a module-less slot row or a
// group row never wraps to a huge size_t and passes.
bool validIndex(int index, size_t size)
{
    return index >= 0 && size_t(index) < size;
}

}  // namespace

// One entry per SlotColumn, fifteen in all, which must stay equal to SlotColumnCount because every
// slot row carries that many cells; the static is built on the first call and the reference stays
// valid afterwards.
const TableRecord& TModulesWorkingCopy::slotRecord()
{
    // The addresses and quantities are kept but not shown.
    static const TableRecord record{0, {
        {.title = 2106, .width = 50, .readOnly = true},
        {.title = 2107, .width = 60, .readOnly = true},
        {.title = 2108, .width = 150},
        {.title = 2109, .width = 200, .readOnly = true},
        {.title = 2110, .width = 200},
        {.title = 2111, .width = 70, .readOnly = true},
        {.title = 2112, .width = 70, .hidden = true},
        {.title = 2113, .width = 70, .hidden = true},
        {.title = 2114, .width = 70, .hidden = true},
        {.title = 2115, .width = 100, .hidden = true},
        {.title = 2124, .kind = ColumnKind::CheckBox, .width = 90},
        {.title = 2125, .kind = ColumnKind::CheckBox, .width = 90},
        {.title = 2122, .width = 50, .readOnly = true},
        {.title = 2123, .width = 50, .readOnly = true},
        {.title = 2116, .width = 100},
    }};
    return record;
}

// Five entries, one per ParameterColumn; only the value and mnemonic columns are editable.
const TableRecord& TModulesWorkingCopy::parameterRecord()
{
    static const TableRecord record{0, {
        {.title = 2117, .width = 250, .readOnly = true},
        {.title = 2118, .width = 250},
        {.title = 2119, .width = 150, .readOnly = true},
        {.title = 2120, .width = 150, .readOnly = true},
        {.title = 2121, .width = 250},
    }};
    return record;
}

// Replaces the whole working list, so any edits made earlier in the copy are dropped.
void TModulesWorkingCopy::Prepare_Temp_Data(const TPROFINET_Device& device)
{
    SlotList = device.SlotList;
}

void TModulesWorkingCopy::writeBack(TPROFINET_Device& device) const
{
    // Slot i of the copy is written to slot i of the device, so an empty device or a different
    // slot count writes nothing at all.
    if (device.SlotList.empty() || device.SlotList.size() != SlotList.size())
        return;
    for (size_t index = 0; index < SlotList.size(); ++index) {
        // Only the module choice and the subslots go back; the device's other slot fields keep
        // their values.
        device.SlotList[index].Selected_Module = SlotList[index].Selected_Module;
        device.SlotList[index].Copy_SubSlot_List(SlotList[index].SubSlotList);
    }
}

std::vector<TModulesWorkingCopy::SlotRow> TModulesWorkingCopy::slotRows() const
{
    std::vector<SlotRow> rows;
    for (size_t slotIndex = 0; slotIndex < SlotList.size(); ++slotIndex) {
        const TPROFINET_Slot& slot = SlotList[slotIndex];
        // Computed once per slot, so every row of a slot has the same module-editable flag.
        const bool moduleEditable = !slot.FFixed && !slot.ModNameList.isEmpty();
        if (!slot.Selected_Module) {
            // A slot without a module gives a single row with subslot -1: only its number and two
            // unticked boxes, and every edit flag except the module one is false.
            SlotRow row{int(slotIndex), -1, QStringList(SlotColumnCount), moduleEditable, false, false, false};
            row.cells[Slot] = QString::number(slot.FSlotNum);
            row.cells[MapOnlyData] = row.cells[DifferentWord] = checkText(false);
            rows.push_back(row);
            continue;
        }
        // One row per subslot; a slot with a module but an empty SubSlotList produces no row at
        // all. Example: a slot with two subslots gives rows (slot, 0) and (slot, 1).
        for (size_t subslotIndex = 0; subslotIndex < slot.SubSlotList.size(); ++subslotIndex) {
            const TPROFINET_Subslot& subslot = slot.SubSlotList[subslotIndex];
            const TPROFINET_Submodule* submodule = subslot.Selected_SubModule;
            SlotRow row{int(slotIndex), int(subslotIndex), QStringList(SlotColumnCount), moduleEditable,
                        !subslot.FFixed, submodule != nullptr, true};
            QStringList& cells = row.cells;
            cells[Slot] = QString::number(slot.FSlotNum);
            cells[Subslot] = QString::number(subslot.FSubslotNum) + QStringLiteral(" - ") + subslot.FSubSlotName;
            cells[Module] = slot.Selected_Module->choiceText();
            cells[ModuleDesc] = slot.Selected_Module->FInfo;
            // A box shows ticked only while a submodule is chosen, even if the stored flag is set.
            cells[MapOnlyData] = checkText(submodule && subslot.FStatus);
            cells[DifferentWord] = checkText(submodule && subslot.FWord_Pos);
            // Without a submodule, the submodule, address, quantity, length and mnemonic cells
            // stay empty.
            if (submodule) {
                cells[Submodule] = submodule->FName;
                cells[SubmoduleDesc] = submodule->FInfo;
                cells[AddressIn] = QString::number(subslot.FStartAddIn);
                cells[QuantityIn] = QString::number(subslot.FQuantityIn);
                cells[AddressOut] = QString::number(subslot.FStartAddOut);
                cells[QuantityOut] = QString::number(subslot.FQuantityOut);
                cells[Input] = QString::number(submodule->FDataLenIn);
                cells[Output] = QString::number(submodule->FDataLenOut);
                cells[Mnemonic] = subslot.FMnemonic;
            }
            rows.push_back(row);
        }
    }
    return rows;
}

namespace {

// The slot's modules grouped by category: the uncategorised first, then each category in the
// order first met; the order within a group is the slot's.
std::vector<const TPROFINET_Module*> groupedModules(const TPROFINET_Slot& slot)
{
    // Starts with the empty category so uncategorised modules come first, and contains() keeps
    // each category once, in first-met order. Example: B(IO), A(none), C(IO), D(Safety) give the
    // categories none, IO, Safety and the order A, B, C, D.
    QStringList categories{QString()};
    for (const TPROFINET_Module* module : slot.ModulesList) {
        if (!categories.contains(module->FCategory))
            categories << module->FCategory;
    }
    std::vector<const TPROFINET_Module*> grouped;
    for (const QString& category : std::as_const(categories)) {
        for (const TPROFINET_Module* module : slot.ModulesList) {
            if (module->FCategory == category)
                grouped.push_back(module);
        }
    }
    return grouped;
}

}  // namespace

QStringList TModulesWorkingCopy::moduleChoices(int slot) const
{
    // Emptiness is tested on ModNameList, although the choices themselves come from ModulesList.
    if (!validIndex(slot, SlotList.size()) || SlotList[size_t(slot)].ModNameList.isEmpty())
        return {};
    // The leading empty entry is the no-module choice; chooseModule clears the slot when given it.
    QStringList choices{QString()};
    for (const TPROFINET_Module* module : groupedModules(SlotList[size_t(slot)]))
        choices << module->choiceText();
    return choices;
}

std::vector<std::pair<int, QString>> TModulesWorkingCopy::moduleChoiceGroups(int slot) const
{
    std::vector<std::pair<int, QString>> groups;
    if (!validIndex(slot, SlotList.size()) || SlotList[size_t(slot)].ModNameList.isEmpty())
        return groups;
    // Positions count within moduleChoices, where position 0 is the empty entry. A group starts
    // when a non-empty category differs from the last one recorded. Example: A(none), B(IO),
    // C(IO), D(Safety) give (2, IO) and (4, Safety).
    int position = 1;  // after the empty entry
    for (const TPROFINET_Module* module : groupedModules(SlotList[size_t(slot)])) {
        if (!module->FCategory.isEmpty() && (groups.empty() || groups.back().second != module->FCategory))
            groups.emplace_back(position, module->FCategory);
        ++position;
    }
    return groups;
}

QStringList TModulesWorkingCopy::submoduleChoices(int slot, int subslot) const
{
    const TPROFINET_Subslot* found = subslotAt(slot, subslot);
    // A missing subslot gives an empty list, not just the empty entry.
    return found ? QStringList{QString()} + found->SubModNameList : QStringList();
}

void TModulesWorkingCopy::chooseModule(int slot, const QString& choice)
{
    if (!validIndex(slot, SlotList.size()))
        return;
    TPROFINET_Slot& target = SlotList[size_t(slot)];
    // A negative index from GetIndexModule, as for the empty entry, selects nullptr.
    const int index = target.GetIndexModule(choice);
    target.selectModule(index < 0 ? nullptr : target.ModulesList[size_t(index)]);
}

void TModulesWorkingCopy::chooseSubmodule(int slot, int subslot, const QString& name)
{
    TPROFINET_Subslot* target = subslotAt(slot, subslot);
    if (!target)
        return;
    // The empty name skips the lookup and clears the submodule directly.
    const int index = name.isEmpty() ? -1 : target->GetIndexSubmodule(name);
    target->selectSubmodule(index < 0 ? nullptr : target->SubmodulesList[size_t(index)]);
}

void TModulesWorkingCopy::editSlotCell(int slot, int subslot, SlotColumn column, const QString& text)
{
    // Edits on a module-less slot row, with subslot -1, are dropped here.
    TPROFINET_Subslot* target = subslotAt(slot, subslot);
    if (!target)
        return;
    switch (column) {
    case Mnemonic: target->FMnemonic = text; break;
    // decimalOr stores 0 for text that is not a number instead of refusing the edit.
    case AddressIn: target->FStartAddIn = decimalOr(text, 0); break;
    case QuantityIn: target->FQuantityIn = decimalOr(text, 0); break;
    case AddressOut: target->FStartAddOut = decimalOr(text, 0); break;
    case QuantityOut: target->FQuantityOut = decimalOr(text, 0); break;
    // Any text other than exactly "Y" unticks the box.
    case MapOnlyData: target->FStatus = text == QLatin1String("Y"); break;
    case DifferentWord: target->FWord_Pos = text == QLatin1String("Y"); break;
    default: break;
    }
}

const TPROFINET_Subslot* TModulesWorkingCopy::subslotAt(int slot, int subslot) const
{
    if (!validIndex(slot, SlotList.size()) || !validIndex(subslot, SlotList[size_t(slot)].SubSlotList.size()))
        return nullptr;
    return &SlotList[size_t(slot)].SubSlotList[size_t(subslot)];
}

TPROFINET_Subslot* TModulesWorkingCopy::subslotAt(int slot, int subslot)
{
    // Reuses the const overload's bounds checks; the const_cast only restores the non-constness
    // that this object already has.
    return const_cast<TPROFINET_Subslot*>(std::as_const(*this).subslotAt(slot, subslot));
}

std::vector<TModulesWorkingCopy::ParameterRow> TModulesWorkingCopy::parameterRows(int slot, int subslot) const
{
    std::vector<ParameterRow> rows;
    const TPROFINET_Subslot* found = subslotAt(slot, subslot);
    if (!found)
        return rows;
    for (size_t group = 0; group < found->ParametersList.size(); ++group) {
        const TParametersGroup& parameters = found->ParametersList[group];
        // A group row has parameter -1, no value choices, and only its name cell filled.
        ParameterRow groupRow{int(group), -1, QStringList(ParameterColumnCount), {}};
        groupRow.cells[ParameterName] = parameters.FGroupName;
        rows.push_back(groupRow);
        for (size_t index = 0; index < parameters.Parameters_List.size(); ++index) {
            const TParam& parameter = parameters.Parameters_List[index];
            // The cell order must match ParameterColumn: name, shown value, allowed values,
            // default value, mnemonic.
            rows.push_back({int(group), int(index),
                            {parameter.FName, shownValue(parameter), parameter.FAllowedValues, parameter.FDefaultValue,
                             parameter.FMnemonic},
                            allowedChoices(parameter)});
        }
    }
    return rows;
}

TParam* TModulesWorkingCopy::parameterAt(int slot, int subslot, int group, int parameter)
{
    TPROFINET_Subslot* found = subslotAt(slot, subslot);
    if (!found || !validIndex(group, found->ParametersList.size()))
        return nullptr;
    std::vector<TParam>& parameters = found->ParametersList[size_t(group)].Parameters_List;
    // Both the group and the parameter position are checked, so any out-of-range position gives
    // null.
    return validIndex(parameter, parameters.size()) ? &parameters[size_t(parameter)] : nullptr;
}

void TModulesWorkingCopy::chooseParameterValue(int slot, int subslot, int group, int parameter, const QString& choice)
{
    TParam* found = parameterAt(slot, subslot, group, parameter);
    // Texts outside allowedChoices are ignored, so a stale combo text stores nothing; the number
    // GetValueByDiscrete returns is stored as decimal text.
    if (found && allowedChoices(*found).contains(choice))
        found->FValue = QString::number(found->GetValueByDiscrete(choice));
}

QString TModulesWorkingCopy::typeParameterValue(int slot, int subslot, int group, int parameter, const QString& text,
                                                const Catalogue& catalogue)
{
    TParam* found = parameterAt(slot, subslot, group, parameter);
    // A parameter with a discrete list changes only through chooseParameterValue. Typing into it,
    // or using a bad position, returns an empty message even though nothing is stored.
    if (!found || !found->DiscreteList.empty())
        return {};
    // The text is stored unchanged only when parameterValueFault finds no fault.
    const QString fault = parameterValueFault(*found, text, catalogue);
    if (fault.isEmpty())
        found->FValue = text;
    return fault;
}

void TModulesWorkingCopy::setParameterMnemonic(int slot, int subslot, int group, int parameter, const QString& text)
{
    // The mnemonic is stored as typed, without any check.
    if (TParam* found = parameterAt(slot, subslot, group, parameter))
        found->FMnemonic = text;
}

}  // namespace lumicor::profinet

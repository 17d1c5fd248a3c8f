#pragma once

#include "core/profinet/network/ProfinetDevice.h"
#include "core/tables/ColumnRecord.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace lumicor::profinet {

// The modules window's working copy of one device: its slots with their subslots and values.
// Modules and submodules are shared with the device (they are only read after the build), so
// writing back never leaves the device referring to something the window owned.
class TModulesWorkingCopy {
public:
    // Slot table columns.
    enum SlotColumn { Slot, Subslot, Module, ModuleDesc, Submodule, SubmoduleDesc, AddressIn, QuantityIn, AddressOut,
                      QuantityOut, MapOnlyData, DifferentWord, Input, Output, Mnemonic, SlotColumnCount };
    // Parameter table columns.
    enum ParameterColumn { ParameterName, Value, AllowValues, DefaultValue, ParameterMnemonic, ParameterColumnCount };
    // The columns of the two tables, in the order above (field column = column + 1). The tables
    // show no row numbers; which cells take an edit or offer choices differs by row.
    static const TableRecord& slotRecord();
    static const TableRecord& parameterRecord();

    // One row of the slot table: a slot without a module, or one subslot of a slot.
    struct SlotRow {
        int slot = -1;  // position in SlotList
        int subslot = -1;  // position in the slot's SubSlotList; -1 for a slot without module
        QStringList cells;  // SlotColumnCount texts; check boxes "Y" or "N"
        bool moduleEditable = false;  // the module cell offers moduleChoices()
        bool submoduleEditable = false;  // the submodule cell offers submoduleChoices()
        bool flagsEditable = false;  // the two check boxes and the addresses: a submodule is chosen
        bool mnemonicEditable = false;  // every subslot row
    };

    // One row of the parameter table: a group or one of its parameters.
    struct ParameterRow {
        int group = -1;
        int parameter = -1;  // -1 for the group's own row
        QStringList cells;  // ParameterColumnCount texts; a group row holds its name in the first
        QStringList valueChoices;  // the discrete texts its allowed values permit; empty when the value is typed
    };

    // Prepare_Temp_Data: copies the device's slots.
    void Prepare_Temp_Data(const TPROFINET_Device& device);
    // Copies the choices back: each device slot takes the working slot's module and subslots.
    // Nothing is written when the slot counts differ.
    void writeBack(TPROFINET_Device& device) const;

    TSlotList SlotList;

    // Compile_Def_Val_Table: the slot table's rows in order.
    std::vector<SlotRow> slotRows() const;
    // An empty first entry, then the slot's module choices grouped by the description's
    // categories: modules without one first, then each category in the order first met; empty
    // when the slot offers none.
    QStringList moduleChoices(int slot) const;
    // The category titles of moduleChoices, each with the position of its first module there;
    // empty when the modules have no categories.
    std::vector<std::pair<int, QString>> moduleChoiceGroups(int slot) const;
    // An empty first entry, then the subslot's submodule names.
    QStringList submoduleChoices(int slot, int subslot) const;
    // A module choice text selects that module and copies its subslots; any other text (the empty
    // entry) clears the slot's module and subslots.
    void chooseModule(int slot, const QString& choice);
    // A submodule name selects it and copies its groups; any other text clears both.
    void chooseSubmodule(int slot, int subslot, const QString& name);
    // A finished edit of a subslot's mnemonic, address, quantity ("0" when not a number) or
    // check box ("Y" ticked) cell; other columns are not edited this way.
    void editSlotCell(int slot, int subslot, SlotColumn column, const QString& text);

    // Show_Submodule_Parameters: a row per group followed by a row per parameter.
    std::vector<ParameterRow> parameterRows(int slot, int subslot) const;
    // A choice from the value list stores its value as decimal text; texts that are not among
    // the allowed choices are ignored.
    void chooseParameterValue(int slot, int subslot, int group, int parameter, const QString& choice);
    // A typed value is stored only for a parameter without choices, and only when its data type
    // and allowed values permit it; otherwise the refusal's message is returned.
    QString typeParameterValue(int slot, int subslot, int group, int parameter, const QString& text,
                               const Catalogue& catalogue);
    void setParameterMnemonic(int slot, int subslot, int group, int parameter, const QString& text);

private:
    const TPROFINET_Subslot* subslotAt(int slot, int subslot) const;
    TPROFINET_Subslot* subslotAt(int slot, int subslot);
    TParam* parameterAt(int slot, int subslot, int group, int parameter);
};

}  // namespace lumicor::profinet

#pragma once

#include "core/profinet/network/ModulesWorkingCopy.h"
#include "core/tables/RuleTable.h"
#include "ui/common/FramedWindow.h"
#include "ui/common/RuleTableView.h"

namespace lumicor {

// "PROFINET Modules/Submodules Definition": one device's slots as a table of subslots, with the
// parameters of the subslot clicked last. It edits a working copy; the network window writes
// it back into the device when the window closes with OK. Cancel asks before discarding edits.
class TFPROFINET_Modules_Def : public FramedWindow {
    Q_OBJECT
public:
    explicit TFPROFINET_Modules_Def(AppContext& context, QWidget* parent = nullptr);

    void Set_Lang() override;
    // Takes a fresh working copy of device (before each show).
    void Prepare_Temp_Data(const profinet::TPROFINET_Device& device);
    // Refills the slot table from the working copy.
    void Compile_Def_Val_Table();
    // The parameter table of the slot table's row (from 1); a row without subslot empties it.
    void Show_Submodule_Parameters(int row);

    profinet::TModulesWorkingCopy workingCopy;

    RuleTableView* ASG_SlotModule;
    RuleTableView* ASG_ModProp;

protected:
    // Each show: the working copy's slots, the first module cell current.
    void load() override;
    QStringList contents() override;
    // The choices are in the working copy, for the network window to write back.
    bool save() override { return true; }

private:
    void configureSlotTable();
    void configureParameterTable();
    void slotCellEdited(int row, int column);
    void parameterCellEdited(int row, int column);
    const profinet::TModulesWorkingCopy::SlotRow* slotRowAt(int row) const;
    const profinet::TModulesWorkingCopy::ParameterRow* parameterRowAt(int row) const;

    RuleTable slotTable_;
    RuleTable parameterTable_;
    std::vector<profinet::TModulesWorkingCopy::SlotRow> slotRows_;
    std::vector<profinet::TModulesWorkingCopy::ParameterRow> parameterRows_;
    int parameterSlotRow_ = 0;  // the slot table row the parameter table shows
};

}  // namespace lumicor

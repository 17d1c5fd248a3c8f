/*
 * Edits the slots and the submodule parameters of one PROFINET device through a
 * TModulesWorkingCopy, in two tables stacked in a splitter. Prepare_Temp_Data fills the working
 * copy, load then draws the slot table and the first slot's parameters, and contents returns the
 * slot list as one text. The tables hold texts only: slotRows_ and parameterRows_ are snapshots of
 * the working copy, and the cell callbacks read them to decide editability, choices, groups,
 * tooltips and tints. Edits go back to the working copy, and a module or submodule choice redraws
 * both tables. The parameter table belongs to the slot row kept in parameterSlotRow_.
 */
#include "ui/profinet/ModulesWindow.h"

#include "core/profinet/network/NetworkFile.h"

#include <QHeaderView>
#include <QSplitter>
#include <QTimer>

namespace lumicor {
namespace {

using WC = profinet::TModulesWorkingCopy;

// Field column of a table column (the tables have no row-number column).
constexpr int field(int column) { return column + 1; }

// Background tints for the slot table's column kinds and for the parameter table's group rows.
const QColor numberTint(225, 232, 240);
const QColor descriptionTint(238, 238, 238);
const QColor lengthTint(230, 240, 225);
const QColor dataTint(255, 255, 240);
const QColor groupTint(255, 255, 160);

// Takes a 0-based slot column: Slot gives numberTint, Input gives lengthTint, and Module,
// Submodule, Mnemonic and the flags fall to dataTint.
QColor slotTint(int column)
{
    switch (column) {
    case WC::Slot:
    case WC::Subslot: return numberTint;
    case WC::ModuleDesc:
    case WC::SubmoduleDesc: return descriptionTint;
    case WC::Input:
    case WC::Output: return lengthTint;
    default: return dataTint;
    }
}

// Widens the shown columns to their texts ("32768 - Interface"), never below the column's own
// width and never beyond a readable maximum.
void fitColumns(RuleTableView& view)
{
    constexpr int widest = 360;
    // The declared widths are applied first and then read as each column's floor.
    view.applyColumnLayout();
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (view.isColumnHidden(column))
            continue;
        const int declared = view.columnWidth(column);
        view.resizeColumnToContents(column);
        // With a declared width of 80, contents of 500 give 360 and contents of 50 give 80. With a
        // declared width of 400, the ceiling becomes 400, which also keeps clamp's bounds in
        // order.
        view.setColumnWidth(column, std::clamp(view.columnWidth(column), declared, std::max(widest, declared)));
    }
}

void prepareView(RuleTableView* view)
{
    view->setUsesTableOptions(false);
    // No row numbers are shown.
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace

TFPROFINET_Modules_Def::TFPROFINET_Modules_Def(AppContext& context, QWidget* parent)
    : FramedWindow(context, "TFPROFINET_Modules_Def", QSize(1150, 589), parent),
      slotTable_(WC::slotRecord().newTable(1)),
      parameterTable_(WC::parameterRecord().newTable(1))
{
    auto* splitter = new QSplitter(Qt::Vertical, this);
    ASG_SlotModule = new RuleTableView(slotTable_, context, splitter);
    ASG_SlotModule->setObjectName(QStringLiteral("ASG_SlotModule"));
    ASG_ModProp = new RuleTableView(parameterTable_, context, splitter);
    ASG_ModProp->setObjectName(QStringLiteral("ASG_ModProp"));
    // The slot table gets three parts of the height and the parameters two.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    configureSlotTable();
    configureParameterTable();
    body()->addWidget(splitter, 1);
    // The stretch pushes the bottom row's widgets to the right.
    bottom()->insertStretch(0, 1);
    Set_Lang();
}

void TFPROFINET_Modules_Def::configureSlotTable()
{
    prepareView(ASG_SlotModule);
    RuleTableModel* model = ASG_SlotModule->tableModel();
    // Subtracting one turns the view column into a WC slot column.
    model->setCellBackground([](int, int column) { return slotTint(column - 1); });
    // Rows past the snapshot, such as the lone empty row of a device without slots, are never
    // editable; columns other than Module, Submodule and Mnemonic follow flagsEditable.
    model->setCellEditable([this](int row, int column) {
        const WC::SlotRow* slotRow = slotRowAt(row);
        if (!slotRow)
            return false;
        switch (column - 1) {
        case WC::Module: return slotRow->moduleEditable;
        case WC::Submodule: return slotRow->submoduleEditable;
        case WC::Mnemonic: return slotRow->mnemonicEditable;
        default: return slotRow->flagsEditable;
        }
    });
    model->setCellChoices([this](int row, int column) -> std::optional<QStringList> {
        const WC::SlotRow* slotRow = slotRowAt(row);
        if (!slotRow)
            return std::nullopt;
        if (column - 1 == WC::Module)
            return workingCopy.moduleChoices(slotRow->slot);
        // A row with a negative subslot offers no submodule list.
        if (column - 1 == WC::Submodule && slotRow->subslot >= 0)
            return workingCopy.submoduleChoices(slotRow->slot, slotRow->subslot);
        return std::nullopt;
    });
    // Choice groups exist only in the Module column.
    model->setCellChoiceGroups([this](int row, int column) -> std::vector<std::pair<int, QString>> {
        const WC::SlotRow* slotRow = slotRowAt(row);
        if (!slotRow || column - 1 != WC::Module)
            return {};
        return workingCopy.moduleChoiceGroups(slotRow->slot);
    });
    // The descriptions' info texts of the chosen module and submodule.
    model->setCellToolTip([this](int row, int column) {
        const WC::SlotRow* slotRow = slotRowAt(row);
        if (!slotRow)
            return QString();
        if (column - 1 == WC::Module)
            return slotRow->cells[WC::ModuleDesc];
        return column - 1 == WC::Submodule ? slotRow->cells[WC::SubmoduleDesc] : QString();
    });
    connect(model, &RuleTableModel::cellEdited, this, &TFPROFINET_Modules_Def::slotCellEdited);
    // The view row is 0-based and the table row 1-based, so view row 0 shows the parameters of
    // table row 1.
    connect(ASG_SlotModule->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Show_Submodule_Parameters(current.row() + 1); });
}

void TFPROFINET_Modules_Def::configureParameterTable()
{
    prepareView(ASG_ModProp);
    RuleTableModel* model = ASG_ModProp->tableModel();
    // Group rows, with a negative parameter, are tinted; other rows keep the default background.
    model->setCellBackground([this](int row, int) {
        const WC::ParameterRow* parameterRow = parameterRowAt(row);
        return parameterRow && parameterRow->parameter < 0 ? groupTint : QColor();
    });
    // Group rows and rows past the snapshot are read-only.
    model->setCellEditable([this](int row, int) {
        const WC::ParameterRow* parameterRow = parameterRowAt(row);
        return parameterRow && parameterRow->parameter >= 0;
    });
    model->setCellChoices([this](int row, int column) -> std::optional<QStringList> {
        const WC::ParameterRow* parameterRow = parameterRowAt(row);
        // A parameter without value choices is typed as free text.
        if (column - 1 != WC::Value || !parameterRow || parameterRow->valueChoices.isEmpty())
            return std::nullopt;
        return parameterRow->valueChoices;
    });
    connect(model, &RuleTableModel::cellEdited, this, &TFPROFINET_Modules_Def::parameterCellEdited);
}

void TFPROFINET_Modules_Def::Set_Lang()
{
    setFrameTexts(2100, 2101, 2102, 2104, 2103, 2105);
    setColumnTexts(ASG_SlotModule, WC::slotRecord());
    setColumnTexts(ASG_ModProp, WC::parameterRecord());
}

void TFPROFINET_Modules_Def::Prepare_Temp_Data(const profinet::TPROFINET_Device& device)
{
    // Only fills the working copy; load must follow before the tables show it.
    workingCopy.Prepare_Temp_Data(device);
}

void TFPROFINET_Modules_Def::load()
{
    Compile_Def_Val_Table();
    // Selecting the Module cell of row 1 may already show row 1's parameters, but the explicit
    // call also covers a current row that did not change.
    ASG_SlotModule->setCurrentCell({1, field(WC::Module)});
    Show_Submodule_Parameters(1);
}

QStringList TFPROFINET_Modules_Def::contents()
{
    // The whole slot list comes back as one text.
    return {profinet::slotsText(workingCopy.SlotList)};
}

void TFPROFINET_Modules_Def::Compile_Def_Val_Table()
{
    slotRows_ = workingCopy.slotRows();
    // There is at least one row. clearRow(1) empties it for a device with no slots; otherwise the
    // loop overwrites it.
    slotTable_.setRowCount(std::max<int>(1, static_cast<int>(slotRows_.size())));
    slotTable_.clearRow(1);
    for (size_t i = 0; i < slotRows_.size(); ++i)
        slotTable_.setRowTexts(static_cast<int>(i) + 1, slotRows_[i].cells);
    // The headers are refreshed because the row count may have changed.
    ASG_SlotModule->tableModel()->refreshHeaders();
    fitColumns(*ASG_SlotModule);
}

void TFPROFINET_Modules_Def::Show_Submodule_Parameters(int row)
{
    // Kept so that parameterCellEdited knows which slot the shown parameters belong to.
    parameterSlotRow_ = row;
    const WC::SlotRow* slotRow = slotRowAt(row);
    // A slot row with a negative subslot shows an empty parameter table.
    parameterRows_ = slotRow && slotRow->subslot >= 0 ? workingCopy.parameterRows(slotRow->slot, slotRow->subslot)
                                                      : std::vector<WC::ParameterRow>{};
    // Old spans are removed because the group rows move from one slot to the next.
    ASG_ModProp->clearSpans();
    parameterTable_.setRowCount(std::max<int>(1, static_cast<int>(parameterRows_.size())));
    parameterTable_.clearRow(1);
    for (size_t i = 0; i < parameterRows_.size(); ++i) {
        parameterTable_.setRowTexts(static_cast<int>(i) + 1, parameterRows_[i].cells);
        if (parameterRows_[i].parameter < 0)
            ASG_ModProp->setSpan(static_cast<int>(i), 0, 1, WC::ParameterColumnCount);
    }
    fitColumns(*ASG_ModProp);
}

const WC::SlotRow* TFPROFINET_Modules_Def::slotRowAt(int row) const
{
    // Maps a 1-based table row to its snapshot; row 0 or size + 1 give nullptr.
    return row >= 1 && row <= static_cast<int>(slotRows_.size()) ? &slotRows_[static_cast<size_t>(row - 1)] : nullptr;
}

const WC::ParameterRow* TFPROFINET_Modules_Def::parameterRowAt(int row) const
{
    return row >= 1 && row <= static_cast<int>(parameterRows_.size()) ? &parameterRows_[static_cast<size_t>(row - 1)]
                                                                       : nullptr;
}

void TFPROFINET_Modules_Def::slotCellEdited(int row, int column)
{
    const WC::SlotRow* slotRow = slotRowAt(row);
    if (!slotRow)
        return;
    const int slot = slotRow->slot;
    const int subslot = slotRow->subslot;
    const QString text = slotTable_.cell(row, column);
    // The cast turns the view column into a WC slot column.
    const auto slotColumn = static_cast<WC::SlotColumn>(column - 1);
    if (slotColumn == WC::Module) {
        workingCopy.chooseModule(slot, text);
    } else if (slotColumn == WC::Submodule) {
        workingCopy.chooseSubmodule(slot, subslot, text);
    } else {
        // Other columns are written only for rows with a subslot. The rows do not change, so
        // nothing is redrawn.
        if (subslot >= 0)
            workingCopy.editSlotCell(slot, subslot, slotColumn, text);
        return;
    }
    // The rows change with the choice. The open cell editor is only released (deleted later).
    Compile_Def_Val_Table();
    // If the table shrank, for example from row 7 to 5 rows, the cursor lands on row 5.
    const int current = std::min(row, slotTable_.rowCount());
    ASG_SlotModule->setCurrentCell({current, column});
    Show_Submodule_Parameters(current);
}

void TFPROFINET_Modules_Def::parameterCellEdited(int row, int column)
{
    // Parameter rows belong to parameterSlotRow_, not to the slot table's current row.
    const WC::SlotRow* slotRow = slotRowAt(parameterSlotRow_);
    const WC::ParameterRow* parameterRow = parameterRowAt(row);
    if (!slotRow || slotRow->subslot < 0 || !parameterRow || parameterRow->parameter < 0)
        return;
    const QString text = parameterTable_.cell(row, column);
    const int slot = slotRow->slot;
    const int subslot = slotRow->subslot;
    // A mnemonic is stored as typed.
    if (column - 1 == WC::ParameterMnemonic) {
        workingCopy.setParameterMnemonic(slot, subslot, parameterRow->group, parameterRow->parameter, text);
        return;
    }
    if (!parameterRow->valueChoices.isEmpty()) {
        workingCopy.chooseParameterValue(slot, subslot, parameterRow->group, parameterRow->parameter, text);
        return;
    }
    // A non-empty result is the message refusing the typed value.
    const QString refused = workingCopy.typeParameterValue(slot, subslot, parameterRow->group,
                                                           parameterRow->parameter, text, context_.catalogue);
    if (refused.isEmpty())
        return;
    // The cell shows the stored value again; the message comes once the editor has closed.
    Show_Submodule_Parameters(parameterSlotRow_);
    // The zero-delay timer defers the box until the editor has closed; refused is captured by
    // value.
    QTimer::singleShot(0, this, [this, refused] { context_.boxes().error(refused); });
}

}  // namespace lumicor

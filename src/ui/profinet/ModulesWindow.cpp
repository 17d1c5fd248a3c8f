#include "ui/profinet/ModulesWindow.h"

#include "ui/common/KeyboardUse.h"
#include "ui/common/WindowFrame.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

namespace lumicor {
namespace {

using WC = profinet::TModulesWorkingCopy;

// Field column of a table column (the tables have no row-number column).
constexpr int field(int column) { return column + 1; }

const QColor numberTint(225, 232, 240);
const QColor descriptionTint(238, 238, 238);
const QColor lengthTint(230, 240, 225);
const QColor dataTint(255, 255, 240);
const QColor groupTint(255, 255, 160);

std::vector<TableColumn> slotColumns()
{
    const int widths[WC::SlotColumnCount] = {50, 60, 150, 200, 200, 70, 70, 70, 70, 100, 90, 90, 50, 50, 100};
    std::vector<TableColumn> columns;
    for (int c = 0; c < WC::SlotColumnCount; ++c) {
        TableColumn column;
        column.width = widths[c];
        column.kind = c == WC::MapOnlyData || c == WC::DifferentWord ? ColumnKind::CheckBox : ColumnKind::Text;
        column.hidden = c >= WC::AddressIn && c <= WC::QuantityOut;
        column.readOnly = c == WC::Slot || c == WC::Subslot || c == WC::ModuleDesc || c == WC::SubmoduleDesc
                          || c == WC::Input || c == WC::Output;
        columns.push_back(column);
    }
    return columns;
}

std::vector<TableColumn> parameterColumns()
{
    const int widths[WC::ParameterColumnCount] = {250, 250, 150, 150, 250};
    std::vector<TableColumn> columns;
    for (int c = 0; c < WC::ParameterColumnCount; ++c) {
        TableColumn column;
        column.width = widths[c];
        column.readOnly = c != WC::Value && c != WC::ParameterMnemonic;
        columns.push_back(column);
    }
    return columns;
}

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
    view.applyColumnLayout();
    for (int column = 0; column < view.model()->columnCount(); ++column) {
        if (view.isColumnHidden(column))
            continue;
        const int declared = view.columnWidth(column);
        view.resizeColumnToContents(column);
        view.setColumnWidth(column, std::clamp(view.columnWidth(column), declared, std::max(widest, declared)));
    }
}

void prepareView(RuleTableView* view)
{
    view->setUsesTableOptions(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace

TFPROFINET_Modules_Def::TFPROFINET_Modules_Def(AppContext& context, QWidget* parent)
    : QDialog(parent),
      titlePanel(new TitlePanel(this)),
      Btn_OK(new QPushButton(this)),
      Btn_Cancel(new QPushButton(this)),
      context_(context),
      slotTable_(slotColumns(), 1),
      parameterTable_(parameterColumns(), 1)
{
    setObjectName(QStringLiteral("TFPROFINET_Modules_Def"));
    resize(1150, 589);
    titlePanel->L_SW_Code->setText(context.state.variant.configuratorCode);
    titlePanel->setFixedHeight(56);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    ASG_SlotModule = new RuleTableView(slotTable_, context.state.settings, splitter);
    ASG_SlotModule->setObjectName(QStringLiteral("ASG_SlotModule"));
    ASG_ModProp = new RuleTableView(parameterTable_, context.state.settings, splitter);
    ASG_ModProp->setObjectName(QStringLiteral("ASG_ModProp"));
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    configureSlotTable();
    configureParameterTable();

    Btn_OK->setObjectName(QStringLiteral("Btn_OK"));
    Btn_Cancel->setObjectName(QStringLiteral("Btn_Cancel"));
    for (QPushButton* button : {Btn_OK, Btn_Cancel})
        button->setMinimumSize(90, 32);
    setDefaultButton(*this, Btn_OK);
    connect(Btn_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(Btn_Cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Btn_OK);
    bottom->addWidget(Btn_Cancel);
    auto* body = new QVBoxLayout;
    body->addWidget(splitter, 1);
    layOutWindowFrame(*this, titlePanel, body, bottom);
    Set_Lang();
}

void TFPROFINET_Modules_Def::configureSlotTable()
{
    prepareView(ASG_SlotModule);
    RuleTableModel* model = ASG_SlotModule->tableModel();
    model->setCellBackground([](int, int column) { return slotTint(column - 1); });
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
        if (column - 1 == WC::Submodule && slotRow->subslot >= 0)
            return workingCopy.submoduleChoices(slotRow->slot, slotRow->subslot);
        return std::nullopt;
    });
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
    connect(ASG_SlotModule->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { Show_Submodule_Parameters(current.row() + 1); });
}

void TFPROFINET_Modules_Def::configureParameterTable()
{
    prepareView(ASG_ModProp);
    RuleTableModel* model = ASG_ModProp->tableModel();
    model->setCellBackground([this](int row, int) {
        const WC::ParameterRow* parameterRow = parameterRowAt(row);
        return parameterRow && parameterRow->parameter < 0 ? groupTint : QColor();
    });
    model->setCellEditable([this](int row, int) {
        const WC::ParameterRow* parameterRow = parameterRowAt(row);
        return parameterRow && parameterRow->parameter >= 0;
    });
    model->setCellChoices([this](int row, int column) -> std::optional<QStringList> {
        const WC::ParameterRow* parameterRow = parameterRowAt(row);
        if (column - 1 != WC::Value || !parameterRow || parameterRow->valueChoices.isEmpty())
            return std::nullopt;
        return parameterRow->valueChoices;
    });
    connect(model, &RuleTableModel::cellEdited, this, &TFPROFINET_Modules_Def::parameterCellEdited);
}

void TFPROFINET_Modules_Def::Set_Lang()
{
    setWindowTitle(context_.text(2100));
    titlePanel->L_SW_Desc->setText(context_.text(2101));
    Btn_OK->setText(context_.text(2102));
    Btn_OK->setToolTip(context_.text(2103));
    Btn_Cancel->setText(context_.text(2104));
    Btn_Cancel->setToolTip(context_.text(2105));
    const int slotTitles[WC::SlotColumnCount] = {2106, 2107, 2108, 2109, 2110, 2111, 2112, 2113,
                                                 2114, 2115, 2124, 2125, 2122, 2123, 2116};
    for (int c = 0; c < WC::SlotColumnCount; ++c)
        slotTable_.column(field(c)).title = context_.text(slotTitles[c]);
    for (int c = 0; c < WC::ParameterColumnCount; ++c)
        parameterTable_.column(field(c)).title = context_.text(2117 + c);
    ASG_SlotModule->refreshHeaders();
    ASG_ModProp->refreshHeaders();
}

void TFPROFINET_Modules_Def::Prepare_Temp_Data(const profinet::TPROFINET_Device& device)
{
    workingCopy.Prepare_Temp_Data(device);
}

void TFPROFINET_Modules_Def::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    Compile_Def_Val_Table();
    ASG_SlotModule->setCurrentCell({1, field(WC::Module)});
    Show_Submodule_Parameters(1);
}

void TFPROFINET_Modules_Def::Compile_Def_Val_Table()
{
    slotRows_ = workingCopy.slotRows();
    slotTable_.setRowCount(std::max<int>(1, static_cast<int>(slotRows_.size())));
    slotTable_.clearRow(1);
    for (size_t i = 0; i < slotRows_.size(); ++i)
        slotTable_.setRowTexts(static_cast<int>(i) + 1, slotRows_[i].cells);
    ASG_SlotModule->tableModel()->refreshHeaders();
    fitColumns(*ASG_SlotModule);
}

void TFPROFINET_Modules_Def::Show_Submodule_Parameters(int row)
{
    parameterSlotRow_ = row;
    const WC::SlotRow* slotRow = slotRowAt(row);
    parameterRows_ = slotRow && slotRow->subslot >= 0 ? workingCopy.parameterRows(slotRow->slot, slotRow->subslot)
                                                      : std::vector<WC::ParameterRow>{};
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
    const auto slotColumn = static_cast<WC::SlotColumn>(column - 1);
    if (slotColumn == WC::Module) {
        workingCopy.chooseModule(slot, text);
    } else if (slotColumn == WC::Submodule) {
        workingCopy.chooseSubmodule(slot, subslot, text);
    } else {
        if (subslot >= 0)
            workingCopy.editSlotCell(slot, subslot, slotColumn, text);
        return;
    }
    // The rows change with the choice. The open cell editor is only released (deleted later).
    Compile_Def_Val_Table();
    const int current = std::min(row, slotTable_.rowCount());
    ASG_SlotModule->setCurrentCell({current, column});
    Show_Submodule_Parameters(current);
}

void TFPROFINET_Modules_Def::parameterCellEdited(int row, int column)
{
    const WC::SlotRow* slotRow = slotRowAt(parameterSlotRow_);
    const WC::ParameterRow* parameterRow = parameterRowAt(row);
    if (!slotRow || slotRow->subslot < 0 || !parameterRow || parameterRow->parameter < 0)
        return;
    const QString text = parameterTable_.cell(row, column);
    const int slot = slotRow->slot;
    const int subslot = slotRow->subslot;
    if (column - 1 == WC::ParameterMnemonic) {
        workingCopy.setParameterMnemonic(slot, subslot, parameterRow->group, parameterRow->parameter, text);
        return;
    }
    if (!parameterRow->valueChoices.isEmpty()) {
        workingCopy.chooseParameterValue(slot, subslot, parameterRow->group, parameterRow->parameter, text);
        return;
    }
    const QString refused = workingCopy.typeParameterValue(slot, subslot, parameterRow->group,
                                                           parameterRow->parameter, text, context_.catalogue);
    if (refused.isEmpty())
        return;
    // The cell shows the stored value again; the message comes once the editor has closed.
    Show_Submodule_Parameters(parameterSlotRow_);
    QTimer::singleShot(0, this, [this, refused] { context_.boxes().error(refused); });
}

}  // namespace lumicor

/*
 * Builds the BACnet set-access table window on TableWindow, with pages for objects.read and
 * objects.write. Both pages share the delete question and CSV rule setup, differing only in the
 * write flag and the name. Edits to a data type cell are reported back to objects, and a
 * double-click in the unit column opens the shared unit picker. Loading, fault checks and document
 * building are passed to objects through the TableWindow overrides.
 */
#include "ui/fieldtables/BacnetSlaveWindow.h"

#include "core/fieldtables/FieldTableExchange.h"
#include "ui/fieldtables/EngUnitPicker.h"

namespace lumicor {

TFBACnetSlaveSetAccess::TFBACnetSlaveSetAccess(AppContext& context, TFBACnet_Eng_Unit& unitPicker, QWidget* parent)
    : TableWindow(context, "TFBACnetSlaveSetAccess", QSize(850, 337), parent), unitPicker_(unitPicker)
{
    // The question is a catalogue text followed directly by the list of rows.
    const auto deleteQuestion = [this](const QString& rows) { return context_.text(2660) + rows; };
    // The CSV rule lambda reads objects only when called, so it sees the tables as they are at
    // that moment.
    const auto rules = [this, deleteQuestion](bool writeTable) {
        return RuleTableActions::TableRules{false, deleteQuestion, writeTable ? "bacnet-write" : "bacnet-read",
                                            [this, writeTable] { return bacnetCsvRules(objects, writeTable); }};
    };
    ACG_BACnet_in_Read = addPage(objects.read, rules(false));
    ACG_BACnet_in_Write = addPage(objects.write, rules(true));
    ACG_BACnet_in_Read->setObjectName(QStringLiteral("ACG_BACnet_in_Read"));
    ACG_BACnet_in_Write->setObjectName(QStringLiteral("ACG_BACnet_in_Write"));
    for (RuleTableView* view : {ACG_BACnet_in_Read, ACG_BACnet_in_Write})
        view->setDoubleClickAction(BacnetSlaveObjects::EngUnit, [this, view](int row) { pickUnit(view, row); });
    connect(ACG_BACnet_in_Read->tableModel(), &RuleTableModel::cellEdited, this, [this](int row, int column) {
        // Only the data type column triggers the objects' reaction to a chosen type.
        if (column == BacnetSlaveObjects::DataType)
            objects.readTypeChosen(row);
    });
    connect(ACG_BACnet_in_Write->tableModel(), &RuleTableModel::cellEdited, this, [this](int row, int column) {
        if (column == BacnetSlaveObjects::DataType)
            objects.writeTypeChosen(row);
    });
    Set_Lang();
}

void TFBACnetSlaveSetAccess::Set_Lang()
{
    setFrameTexts(2600, 2601, 2602, 2603, 2610, 2611);
    rowButtons->setTexts(context_.catalogue, 2604, 2612);
    pages->setTabText(0, context_.text(2608));
    pages->setTabText(1, context_.text(2609));
    setColumnTexts(ACG_BACnet_in_Read, BacnetSlaveObjects::record(BacnetSlaveObjects::ReadTable));
    setColumnTexts(ACG_BACnet_in_Write, BacnetSlaveObjects::record(BacnetSlaveObjects::WriteTable));
}

void TFBACnetSlaveSetAccess::loadTables()
{
    // Both the BACnet slave file and the general parameter file are passed to objects.
    objects.load(context_.state.files.bacnetSlave, context_.state.files.parGen);
}

void TFBACnetSlaveSetAccess::pickUnit(RuleTableView* view, int row)
{
    // The picker starts from the cell's current text. The modal exec leaves the cell unchanged on
    // Cancel.
    unitPicker_.presetCode(view->table().cell(row, BacnetSlaveObjects::EngUnit));
    if (unitPicker_.exec() == QDialog::Accepted)
        view->table().setCell(row, BacnetSlaveObjects::EngUnit, unitPicker_.selectedCode());
}

}  // namespace lumicor

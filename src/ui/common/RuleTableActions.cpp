/*
 * Ties the four row buttons to the registered table that activeTable chooses. Each click goes
 * through run, where a replaced action wins over the shared one. Every change records the table in
 * the shared undo step before altering it. Copy puts the row on the application's row clipboard
 * and sets that table's copied flag, which paste then reads. The data map and showRow link the
 * window's tables to the map by their CSV names.
 */
#include "ui/common/RuleTableActions.h"

#include "core/datamap/ProjectMapTables.h"
#include "core/tables/CsvFileSteps.h"
#include "core/tables/SelectedRows.h"
#include "core/texts/FormatFields.h"
#include "ui/datamap/DataMapWindow.h"

#include <QDir>
#include <algorithm>
#include <QStackedWidget>
#include <QTabWidget>

namespace lumicor {

RuleTableActions::RuleTableActions(AppContext& context, RowButtonBar* buttons, QObject* parent)
    : QObject(parent), context_(context)
{
    connect(buttons->Btn_DelRow, &QAbstractButton::clicked, this, [this] { run(Button::Delete); });
    connect(buttons->Btn_InsRow, &QAbstractButton::clicked, this, [this] { run(Button::Insert); });
    connect(buttons->Btn_CopyRow, &QAbstractButton::clicked, this, [this] { run(Button::Copy); });
    connect(buttons->Btn_PasteRow, &QAbstractButton::clicked, this, [this] { run(Button::Paste); });
}

int RuleTableActions::addTable(RuleTableView* view, TableRules rules)
{
    // The index is the table's place before it is added, so the first table gets 0. The lambdas
    // capture this index rather than a reference, so they stay valid when tables_ grows.
    const int index = static_cast<int>(tables_.size());
    view->shareUndo(&undo_);
    if (rules.csvRules)
        view->setExchange([this, index] { exportTable(index); }, [this, index] { importTable(index); });
    // Only a table whose CSV name is a data-map table gets the map action. Its caption is
    // catalogue entry 1114.
    if (mapTableNamed(rules.csvName))
        view->setDataMapAction([this] { return context_.text(1114); }, [this] { openDataMap(); });
    tables_.push_back({view, std::move(rules)});
    // The flags are rebuilt for the new count, which drops any copied flag set before this
    // registration.
    flags_ = CopiedFlags(static_cast<int>(tables_.size()));
    return index;
}

void RuleTableActions::openDataMap()
{
    const AppState& state = context_.state;
    ProjectMapTables tables(state.projectFolder, state.productVariant);
    for (const Registered& registered : tables_) {
        // The map is built from the project's saved files, with each of this window's map tables
        // replaced by its current rows.
        if (const std::optional<MapTable> table = mapTableNamed(registered.rules.csvName))
            tables.replace(*table, registered.view->table());
    }
    TFDataMap window(context_, buildDataMap(state.productVariant, tables.tables()), qobject_cast<QWidget*>(parent()));
    // Lets the data map bring a row of this window into view; the call returns false for a table
    // that is not registered here.
    window.showRow = [this](MapTable table, int row) { return showRow(mapTableName(table), row); };
    window.exec();
}

bool RuleTableActions::showRow(const QString& csvName, int row)
{
    const auto registered = std::find_if(tables_.begin(), tables_.end(),
                                         [&](const Registered& table) { return table.rules.csvName == csvName; });
    if (registered == tables_.end())
        return false;
    RuleTableView* view = registered->view;
    // Walks up from the view. Each ancestor held by a QStackedWidget inside a QTabWidget is a tab
    // page and is brought to the front, so nested tabs all switch.
    for (QWidget* page = view; page->parentWidget(); page = page->parentWidget()) {
        auto* tabs = qobject_cast<QStackedWidget*>(page->parentWidget())
                         ? qobject_cast<QTabWidget*>(page->parentWidget()->parentWidget())
                         : nullptr;
        if (tabs)
            tabs->setCurrentWidget(page);
    }
    // Table rows are counted from 1 and view rows from 0, so table row 5 is selected as view row
    // 4.
    view->setCurrentCell({row, 1});
    view->selectRow(row - 1);
    view->scrollTo(view->currentIndex(), QAbstractItemView::PositionAtCenter);
    view->setFocus();
    return true;
}

void RuleTableActions::replaceAction(Button button, std::function<void()> action)
{
    // An empty action is stored as a no-op so that run still finds it and skips the shared action.
    replaced_[button] = action ? std::move(action) : [] {};
}

void RuleTableActions::run(Button button)
{
    const auto replaced = replaced_.find(button);
    if (replaced != replaced_.end())
        return replaced->second();
    switch (button) {
    case Button::Delete: return deleteRow();
    case Button::Insert: return insertRow();
    case Button::Copy: return copyRow();
    case Button::Paste: return pasteRow();
    }
}

RuleTableActions::Registered& RuleTableActions::active()
{
    // at() throws when activeTable returns an index that no table was registered under.
    return tables_.at(static_cast<size_t>(activeTable()));
}

std::vector<int> RuleTableActions::rowsToChange(RuleTableView* view) const
{
    std::vector<int> rows = view->selectedRows();
    // A selection of rows 2, 3 and 7 gives all three. With one row or none selected, only the
    // current row counts, and a current row below 1 gives nothing.
    if (rows.size() > 1)
        return rows;
    if (view->currentRow() < 1)
        return {};
    return {view->currentRow()};
}

void RuleTableActions::copyRow()
{
    // Copy takes only the current row, never a selection.
    const int row = active().view->currentRow();
    if (row < 1)
        return;
    lumicor::copyRow(active().view->table(), row, context_.state.rowClipboard);
    flags_.copiedFrom(activeTable());
}

void RuleTableActions::pasteRow()
{
    RuleTableView* view = active().view;
    const int row = view->currentRow();
    if (row < 1)
        return;
    undo_.record(view->table());  // a refused paste changes nothing, and its step goes
    lumicor::pasteRow(view->table(), row, flags_.copied(activeTable()), context_.state.rowClipboard,
                      context_.boxes(), context_.catalogue);
    view->setFocus();
}

void RuleTableActions::insertRow()
{
    RuleTableView* view = active().view;
    const std::vector<int> rows = rowsToChange(view);
    if (rows.empty())
        return;
    // Several rows need a yes to entry 2817, filled with the count and the list ("3" and "2, 3,
    // 7"). A single row is inserted without a question, and a no changes nothing.
    if (rows.size() > 1
        && !context_.boxes().confirm(
            formatFields(context_.text(2817), {QString::number(rows.size()), rowList(rows)})))
        return;
    // The undo step is recorded only after the question, so a declined insert leaves the previous
    // step in place.
    undo_.record(view->table());
    insertRows(view->table(), rows, active().rules.insertEnables);
    view->setFocus();
}

void RuleTableActions::deleteRow()
{
    RuleTableView* view = active().view;
    const std::vector<int> rows = rowsToChange(view);
    if (rows.empty())
        return;
    const auto& question = active().rules.deleteQuestion;
    // The question is asked only when the table's rules provide one; without one the rows go at
    // once.
    if (question && !context_.boxes().confirm(question(rowList(rows))))
        return;
    undo_.record(view->table());
    deleteRows(view->table(), rows);
}

QString RuleTableActions::proposedCsvPath(const QString& name) const
{
    return QDir(context_.state.projectFolder).filePath(name + QStringLiteral(".csv"));
}

void RuleTableActions::exportTable(int table)
{
    const Registered& registered = tables_.at(static_cast<size_t>(table));
    // The rows from exportedRecords are written through the file chooser, which proposes NAME.csv
    // in the project folder.
    exportSheetFile(exportedRecords(registered.view->table()), registered.rules.csvName,
                    proposedCsvPath(registered.rules.csvName), context_.state.projectFolder,
                    *context_.services.fileChooser, context_.boxes(), context_.catalogue);
}

void RuleTableActions::importTable(int table)
{
    const Registered& registered = tables_.at(static_cast<size_t>(table));
    const std::optional<ChosenSheetFile> file = chooseSheetFile(
        context_.state.projectFolder, *context_.services.fileChooser, context_.boxes(), context_.catalogue);
    // A cancelled or failed choice leaves the table and the undo step unchanged.
    if (!file)
        return;
    RuleTable& rows = registered.view->table();
    // This is reached from the context menu only for tables registered with csvRules.
    const CsvTableRules rules = registered.rules.csvRules();
    const CsvImport imported = importTableSheet(file->sheet, rows, rules, context_.catalogue);
    // When the report returns false, the method stops before recording undo, so the table stays as
    // it was.
    if (!reportCsvImport(file->path, imported, lastUsedRow(rows), context_.boxes(), context_.catalogue))
        return;
    undo_.record(rows);
    replaceRows(rows, imported.rows, rules.emptyRow);
    // After the import, the cursor goes to the first cell of the first row.
    registered.view->setCurrentCell({1, 1});
    registered.view->setFocus();
}

}  // namespace lumicor

/*
 * Couples the owner grid to the topics table through a TopicDetail. A change of the grid's current
 * row drops the topics table's undo step, lets detail_ show the selected owner and then calls
 * ownerShown. The constructor replaces the shared Insert and Delete buttons with versions that
 * first check that an owner is shown. ownersChanged rebuilds the grid with its selection signals
 * blocked, so the owner is shown once. showFault moves both views onto a fault, and the two
 * exchange setters install the CSV export and import callbacks on the topics table and on the
 * master grid.
 */
#include "ui/mqtt/TopicMasterDetail.h"

#include "core/tables/CsvFileSteps.h"
#include "ui/common/CellFocus.h"

namespace lumicor {

TopicMasterDetail::TopicMasterDetail(AppContext& context, TopicOwners& owners, RuleTableView* master,
                                     RuleTableView* topics, int keyColumn, RuleTableActions* actions, Texts texts,
                                     QObject* parent)
    : QObject(parent),
      context_(context),
      master_(master),
      topics_(topics),
      detail_(owners, topics->table(), keyColumn),
      keyColumn_(keyColumn),
      texts_(texts),
      actions_(actions)
{
    // The buttons now run insertRow and deleteRow, which refuse when no owner is shown.
    actions_->replaceAction(RuleTableActions::Button::Insert, [this] { insertRow(); });
    actions_->replaceAction(RuleTableActions::Button::Delete, [this] { deleteRow(); });
    // Any change of the grid's current row, by the user or by code, shows that row's owner;
    // ownersChanged blocks this signal so the owner is not shown twice.
    connect(master->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { showSelected(); });
}

void TopicMasterDetail::showSelected()
{
    // The table takes another owner's rows: an undo step of the last one's would mix them.
    actions_->undoStep().forget(topics_->table());
    // selectedOwner is the grid row minus one: grid row 1 gives owner 0, and no current row gives
    // -1.
    detail_.show(selectedOwner());
    if (ownerShown)
        ownerShown();
}

void TopicMasterDetail::ownersChanged(const std::function<void()>& rebuild, int owner)
{
    // detail_ lets go of the shown owner before the list is rebuilt; the topics shown are not
    // stored here, so callers store first.
    detail_.forget();
    // Keeps the user's column, but never below column 1.
    const int column = std::max(1, master_->currentCell().column);
    {
        // The grid is rebuilt under the selection; the owner is shown once, below.
        const QSignalBlocker blocker(master_->selectionModel());
        rebuild();
        // Grid rows are owner + 1. An owner outside 0..rowCount-1, such as -1, leaves the rebuilt
        // grid's current cell as it is.
        if (owner >= 0 && owner < master_->table().rowCount())
            master_->setCurrentCell({owner + 1, column});
    }
    // This runs outside the blocker, so the owner is shown exactly once, even when the current row
    // did not change.
    showSelected();
}

TableFault TopicMasterDetail::showFault(TableFault fault)
{
    // asShown returns the fault with its topic row as the user sees it in the topics table.
    fault = detail_.asShown(fault);
    const int column = std::max(fault.column, 1);
    // A fault of the owner list itself is focused in the master grid at the fault's row.
    if (fault.table == TopicOwners::OwnersTable) {
        focusCell(*master_, {fault.row, column});
        return fault;
    }
    // A topic fault of another owner first selects that owner's grid row (owner + 1). Its
    // currentRowChanged signal shows that owner's topics before the cell is focused.
    if (fault.owner != detail_.shownOwner())
        master_->setCurrentCell({fault.owner + 1, std::max(master_->currentCell().column, 1)});
    focusCell(*topics_, {fault.row, column});
    return fault;
}

void TopicMasterDetail::insertRow()
{
    // With no owner shown there is nothing to insert into, and the click does nothing.
    if (detail_.shownOwner() < 0)
        return;
    actions_->insertRow();
}

void TopicMasterDetail::deleteRow()
{
    // With one selected row or none, the current row is used instead.
    std::vector<int> rows = topics_->selectedRows();
    if (rows.size() < 2)
        rows = {topics_->currentRow()};
    // Rows past the last topic hold nothing to delete.
    std::erase_if(rows, [this](int row) { return row < 1 || row > detail_.lastTopicRow(); });
    if (detail_.shownOwner() < 0 || rows.empty()) {
        context_.boxes().error(context_.text(texts_.noTopicEntry));
        return;
    }
    if (!context_.boxes().confirm(context_.text(texts_.deleteQuestionEntry)))
        return;
    // One undo step covers all the deletions and is recorded before the first one.
    actions_->undoStep().record(topics_->table());
    // Walks the rows backwards so that, with rows in ascending order, a deletion does not shift
    // the rows still to delete.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        detail_.deleteRow(*row);
    topics_->setFocus();
}

void TopicMasterDetail::setTopicsExchange(const QString& csvName, std::function<CsvTableRules(int owner)> rules)
{
    // Export writes the topics table as it stands; import goes through importTopics.
    topics_->setExchange(
        [this, csvName] {
            exportSheetFile(exportedRecords(topics_->table()), csvName, actions_->proposedCsvPath(csvName),
                            context_.state.projectFolder, *context_.services.fileChooser, context_.boxes(),
                            context_.catalogue);
        },
        [this, rules] { importTopics(rules); });
}

void TopicMasterDetail::importTopics(const std::function<CsvTableRules(int owner)>& rules)
{
    const int owner = detail_.shownOwner();
    // With no owner shown, the error of entry 2855 is shown and no file is asked for.
    if (owner < 0) {
        context_.boxes().error(context_.text(2855));
        return;
    }
    const std::optional<ChosenSheetFile> file = chooseSheetFile(
        context_.state.projectFolder, *context_.services.fileChooser, context_.boxes(), context_.catalogue);
    if (!file)
        return;
    // rules is asked only after a file was chosen. In setExchanges it first stores what the window
    // shows.
    const CsvTableRules checks = rules(owner);
    const CsvImport imported = importTableSheet(file->sheet, topics_->table(), checks, context_.catalogue);
    // The last used row lets the report weigh what the import replaces. A false answer leaves the
    // table and the undo step untouched.
    if (!reportCsvImport(file->path, imported, lastUsedRow(topics_->table()), context_.boxes(), context_.catalogue))
        return;
    // The undo step is recorded only once the import has passed, just before the rows are
    // replaced.
    actions_->undoStep().record(topics_->table());
    replaceRows(topics_->table(), imported.rows, checks.emptyRow);
    topics_->setCurrentCell({1, 1});
    topics_->setFocus();
}

void TopicMasterDetail::setFlatExchange(const QString& csvName, std::function<std::vector<QStringList>()> exportRecords,
                                        std::function<CsvImport(const SheetText&)> checkSheet,
                                        std::function<void()> replaceList)
{
    master_->setExchange(
        [this, csvName, exportRecords] {
            exportSheetFile(exportRecords(), csvName, actions_->proposedCsvPath(csvName), context_.state.projectFolder,
                            *context_.services.fileChooser, context_.boxes(), context_.catalogue);
        },
        [this, exportRecords, checkSheet, replaceList] {
            const std::optional<ChosenSheetFile> file = chooseSheetFile(
                context_.state.projectFolder, *context_.services.fileChooser, context_.boxes(), context_.catalogue);
            if (!file)
                return;
            // The list's lines as its file would hold them, the titles left out.
            const int lines = static_cast<int>(exportRecords().size()) - 1;
            // replaceList takes the model that this checkSheet call left behind, so it must follow
            // it directly.
            if (reportCsvImport(file->path, checkSheet(file->sheet), lines, context_.boxes(), context_.catalogue))
                replaceList();
        });
}

}  // namespace lumicor

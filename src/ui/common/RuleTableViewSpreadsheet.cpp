/*
 * Spreadsheet operations of the view work in table numbering (rows and columns from 1) and skip
 * hidden columns. The core helpers copyCells, pasteCells, clearCells and findInTable do the cell
 * work, while this code gathers positions from the selection model, reports refusals and results,
 * and selects what was pasted. Paste and clear record an undo step before touching cells.
 * Editability comes from the model's flags, so the per-cell read-only rules apply. Keys reach this
 * code through spreadsheetKey, and the context menu calls the same methods.
 */
#include "ui/common/RuleTableView.h"

#include "core/tables/CellBlock.h"
#include "core/tables/TableSearch.h"
#include "core/texts/FormatFields.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <set>

// The spreadsheet editing of the rule-table view: selection-wide copy, paste, clear, undo, find
// and the context menu.

namespace lumicor {

bool RuleTableView::spreadsheetKey(QKeyEvent* event)
{
    // matches() follows the platform's standard bindings, so Copy, Paste, Undo and Find need not
    // be Ctrl combinations everywhere.
    if (event->matches(QKeySequence::Copy))
        copySelection();
    else if (event->matches(QKeySequence::Paste))
        pasteText(QApplication::clipboard()->text());
    else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier)
        clearSelectedCells();
    else if (event->matches(QKeySequence::Undo))
        undo();
    else if (event->matches(QKeySequence::Find))
        askAndFind();
    else if (event->key() == Qt::Key_F3 && event->modifiers() == Qt::NoModifier)
        findNext();
    else if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)
        showMenuAtCurrentCell();
    else
        return false;
    return true;
}

std::vector<int> RuleTableView::selectedRows() const
{
    // The set drops duplicates when several cells of one row are selected and keeps the rows
    // sorted.
    std::set<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        rows.insert(index.row() + 1);
    return {rows.begin(), rows.end()};
}

std::vector<int> RuleTableView::visibleColumns() const
{
    std::vector<int> columns;
    for (int c = 1; c <= table_.fieldCount(); ++c) {
        if (!isColumnHidden(c - 1))
            columns.push_back(c);
    }
    return columns;
}

bool RuleTableView::cellEditable(int row, int column) const
{
    // A check-box cell carries ItemIsUserCheckable instead of ItemIsEditable, so either flag makes
    // a cell count as editable.
    return (model_->flags(model_->index(row - 1, column - 1)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) != 0;
}

void RuleTableView::selectCells(CellPosition first, CellPosition last)
{
    const QModelIndex topLeft = model_->index(first.row - 1, first.column - 1);
    // NoUpdate moves the current cell to the top left without touching the selection; the select
    // call then replaces the whole selection.
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, model_->index(last.row - 1, last.column - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void RuleTableView::copySelection()
{
    std::set<int> columns;
    // Hidden columns are left out, so the copied text holds only shown fields.
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!isColumnHidden(index.column()))
            columns.insert(index.column() + 1);
    }
    std::vector<int> rows = selectedRows();
    // With nothing selected, the current cell alone is copied.
    if (rows.empty() && currentIndex().isValid()) {
        rows = {currentCell().row};
        columns = {currentCell().column};
    }
    if (!rows.empty())
        QApplication::clipboard()->setText(copyCells(table_, rows, {columns.begin(), columns.end()}));
}

std::optional<CellPosition> RuleTableView::selectedBlockStart(std::vector<QStringList>& block) const
{
    // Only a single value (one row of one field) can be spread over a selection.
    if (block.size() != 1 || block[0].size() != 1)
        return std::nullopt;
    const std::vector<int> rows = selectedRows();
    std::set<int> columns;
    qsizetype cells = 0;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!isColumnHidden(index.column())) {
            columns.insert(index.column() + 1);
            ++cells;
        }
    }
    const std::vector<int> shown = visibleColumns();
    const auto first = std::find(shown.begin(), shown.end(), columns.empty() ? 0 : *columns.begin());
    // Holds for a gap-free block of more than one cell: the cell count equals rows times columns,
    // the rows are consecutive, and the columns are a run of consecutive shown columns. Example:
    // with column 2 hidden, shown is {1,3,4}; selecting rows 2 to 3 of columns 1 and 3 gives 4
    // cells, 2×2, and first+1 points at 3, the last selected column, so it is a rectangle.
    const bool rectangle = cells > 1 && cells == static_cast<qsizetype>(rows.size() * columns.size())
        && rows.back() - rows.front() + 1 == static_cast<int>(rows.size())
        && std::distance(first, shown.end()) >= static_cast<long>(columns.size())
        && *(first + static_cast<long>(columns.size()) - 1) == *columns.rbegin();
    if (!rectangle)
        return std::nullopt;
    // The example above becomes 2 rows of 2 copies of the value, pasted from row 2, column 1.
    block.assign(rows.size(), QStringList(columns.size(), block[0][0]));
    return CellPosition{rows.front(), *columns.begin()};
}

bool RuleTableView::pasteText(const QString& text)
{
    std::vector<QStringList> block = parseTabText(text);
    // A row below 1 means there is no current cell to paste at.
    if (block.empty() || currentCell().row < 1)
        return false;
    // One value pasted over a selected block fills each of its cells, as spreadsheets do.
    const CellPosition start = selectedBlockStart(block).value_or(currentCell());
    undo_->record(table_);  // a refused paste changes nothing, and its step goes
    const PasteResult pasted = pasteCells(
        table_, start, block, visibleColumns(), [this](int row, int column) { return cellEditable(row, column); },
        catalogue_);
    // A non-empty refusal means pasteCells wrote nothing; the message goes to the window's boxes
    // when it has any.
    if (!pasted.refusal.isEmpty()) {
        if (boxes_)
            boxes_->error(pasted.refusal);
        return false;
    }
    // The pasted area becomes the selection, so it can be copied or cleared at once.
    selectCells(pasted.first, pasted.last);
    return true;
}

bool RuleTableView::pasteIntoEditor(QWidget* editor, const QString& text)
{
    const std::vector<QStringList> block = parseTabText(text);
    if (block.empty())
        return false;
    // More than one row or field goes to the grid.
    if (block.size() > 1 || block[0].size() > 1) {
        // A block of cells goes to the grid from the edited cell, which it replaces.
        if (pasteText(text))
            closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
        return true;
    }
    auto* line = qobject_cast<QLineEdit*>(editor);
    // An editable combo has a line edit; for a non-editable one line stays null and the editor
    // handles the key.
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        line = combo->lineEdit();
    if (!line)
        return false;
    // One cell: its text without the line break a spreadsheet ends it with, and without the
    // quotes it puts around a tab or line break, which only a template takes.
    const QString refusal = editorPasteRefusal(table_, currentCell(), block[0][0], catalogue_);
    // insert replaces the editor's selected text and puts the value at the cursor.
    if (refusal.isEmpty())
        line->insert(block[0][0]);
    else if (boxes_)
        boxes_->error(refusal);
    // True also after a refusal, so the editor does not paste the refused text on its own.
    return true;
}

void RuleTableView::clearSelectedCells()
{
    std::vector<CellPosition> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!isColumnHidden(index.column()))
            cells.push_back({index.row() + 1, index.column() + 1});
    }
    // With nothing selected, no undo step is recorded.
    if (cells.empty())
        return;
    undo_->record(table_);
    // The predicate passes the model's editability to clearCells, in table numbering.
    clearCells(table_, cells, [this](int row, int column) { return cellEditable(row, column); });
}

void RuleTableView::undo()
{
    undo_->undo();
}

void RuleTableView::findText(const QString& text)
{
    // Kept even when nothing is found, so F3 repeats the same text.
    findWhat_ = text;
    const FoundCell found = findInTable(table_, text, currentCell());
    // A row below 1 means no match; an empty text is not reported.
    if (found.cell.row < 1) {
        if (boxes_ && !text.isEmpty())
            boxes_->information(formatFields(catalogue_.text(2815), {text}));
        return;
    }
    setCurrentCell(found.cell);
    scrollTo(currentIndex());
    // Wrapped means the search ran past the last row and went on from row 1.
    if (found.wrapped && boxes_)
        boxes_->information(catalogue_.text(2896));
}

void RuleTableView::askAndFind()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, catalogue_.text(2813), catalogue_.text(2814), QLineEdit::Normal,
                                               findWhat_, &ok);
    // Cancel or an empty entry leaves the last search text as it was.
    if (ok && !text.isEmpty())
        findText(text);
}

void RuleTableView::findNext()
{
    // F3 before any search behaves as Ctrl+F.
    if (findWhat_.isEmpty())
        askAndFind();
    else
        findText(findWhat_);
}

void RuleTableView::setExchange(std::function<void()> exportFile, std::function<void()> importFile)
{
    exportFile_ = std::move(exportFile);
    importFile_ = std::move(importFile);
}

void RuleTableView::setDataMapAction(std::function<QString()> caption, std::function<void()> open)
{
    dataMapCaption_ = std::move(caption);
    openDataMap_ = std::move(open);
}

void RuleTableView::showMenuAtCurrentCell()
{
    // Shift+F10 opens the menu at the current cell, as the Menu key does.
    const QPoint at = visualRect(currentIndex()).center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
    contextMenuEvent(&event);
}

void RuleTableView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // The shortcut is set only so the menu shows the key next to each entry.
    const auto add = [&](const QString& text, const QKeySequence& keys, auto action) {
        QAction* item = menu.addAction(text, this, action);
        item->setShortcut(keys);
        item->setShortcutVisibleInContextMenu(true);
        return item;
    };
    add(catalogue_.text(2805), QKeySequence::Copy, [this] { copySelection(); });
    add(catalogue_.text(2806), QKeySequence::Paste, [this] { pasteText(QApplication::clipboard()->text()); });
    add(catalogue_.text(2807), QKeySequence(Qt::Key_Delete), [this] { clearSelectedCells(); });
    // Greyed out when the undo steps hold nothing to take back.
    add(catalogue_.text(2808), QKeySequence::Undo, [this] { undo(); })->setEnabled(undo_->canUndo());
    menu.addSeparator();
    add(catalogue_.text(2809), QKeySequence::Find, [this] { askAndFind(); });
    add(catalogue_.text(2810), QKeySequence(Qt::Key_F3), [this] { findNext(); });
    // Export and import are offered only when both callbacks are set.
    if (exportFile_ && importFile_) {
        menu.addSeparator();
        menu.addAction(catalogue_.text(2811), this, [this] { exportFile_(); });
        menu.addAction(catalogue_.text(2812), this, [this] { importFile_(); });
    }
    if (openDataMap_) {
        menu.addSeparator();
        // The caption callback is called each time the menu opens, so the entry follows the
        // current text.
        menu.addAction(dataMapCaption_(), this, [this] { openDataMap_(); });
    }
    menu.exec(event->globalPos());
}

}  // namespace lumicor

#include "ui/common/RuleTableView.h"

#include "core/tables/CellBlock.h"
#include "core/tables/TableSearch.h"
#include "ui/common/RuleTableDelegate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <set>

namespace lumicor {
namespace {

constexpr int numberColumnWidth = 40;
constexpr int defaultRowHeight = 20;

}  // namespace

RuleTableView::RuleTableView(RuleTable& table, const AppSettings& options, QWidget* parent)
    : QTableView(parent),
      table_(table),
      options_(options),
      model_(new RuleTableModel(table, this)),
      numberTitle_(new QLabel(this))
{
    setModel(model_);
    setItemDelegate(new RuleTableDelegate(this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // A click on the current cell is handled here: Qt's own delays the editor, and keys typed
    // meanwhile would go to the keyboard search.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QHeaderView* numbers = verticalHeader();
    numbers->setSectionResizeMode(QHeaderView::Fixed);
    numbers->setDefaultSectionSize(defaultRowHeight);
    numbers->setMinimumWidth(numberColumnWidth);
    numbers->setMaximumWidth(numberColumnWidth);
    numbers->setDefaultAlignment(Qt::AlignCenter);
    // A click on a row number selects the row (with Shift and Ctrl as on cells).
    numbers->setSectionsClickable(true);
    // A typed change ends the undo step of this table: taking it back would drop the typing.
    connect(model_, &RuleTableModel::cellEdited, this, [this] {
        if (undo_->holds(table_))
            undo_->clear();
    });

    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(10);
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { titleDoubleClicked(section + 1); });

    numberTitle_->setAlignment(Qt::AlignCenter);
    numberTitle_->setAttribute(Qt::WA_TransparentForMouseEvents);
    applyColumnLayout();
    if (table.rowCount() > 0 && table.fieldCount() > 0)
        setCurrentCell({1, 1});
}

void RuleTableView::setNumberTitle(const QString& title)
{
    numberTitle_->setText(title);
}

void RuleTableView::applyColumnLayout()
{
    for (int c = 1; c <= table_.fieldCount(); ++c) {
        setColumnHidden(c - 1, table_.column(c).hidden);
        setColumnWidth(c - 1, table_.column(c).width);
    }
}

void RuleTableView::setDoubleClickAction(int column, std::function<void(int row)> action)
{
    doubleClickActions_[column] = std::move(action);
}

CellPosition RuleTableView::currentCell() const
{
    const QModelIndex index = currentIndex();
    if (!index.isValid())
        return {};
    return {index.row() + 1, index.column() + 1};
}

void RuleTableView::setCurrentCell(CellPosition cell)
{
    setCurrentIndex(model_->index(cell.row - 1, cell.column - 1));
}

void RuleTableView::startAtHome()
{
    applyColumnLayout();
    undo_->clear();
    if (table_.rowCount() > 0 && table_.fieldCount() > 0)
        setCurrentCell({1, 1});
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
}

void RuleTableView::titleDoubleClicked(int column)
{
    if (usesOptions_ && options_.doubleClickAutoSize)
        resizeColumnToContents(column - 1);
}

void RuleTableView::jumpOnEnter()
{
    const CellPosition current = currentCell();
    const CellPosition target = enterJumpTarget(table_, current);
    if (target != current)
        setCurrentCell(target);
}

void RuleTableView::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in a cell editor reaches the table too: moving on stores the edited cell.
    if (enter && usesOptions_ && options_.enableJumpFieldTables) {
        jumpOnEnter();
        event->accept();  // the key is consumed even when the cursor could not move
        return;
    }
    clickEdit_.stop();  // a key typed after a click edits the clicked cell
    if (state() != EditingState && spreadsheetKey(event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier && state() != EditingState) {
        openWithList(currentIndex());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool RuleTableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    auto* delegate = static_cast<RuleTableDelegate*>(itemDelegate());
    delegate->setTypedEntry(trigger == AnyKeyPressed);
    const bool opened = QTableView::edit(index, trigger, event);
    delegate->setTypedEntry(false);
    if (opened && (showListOnOpen_ || trigger == EditKeyPressed)) {
        if (auto* combo = qobject_cast<QComboBox*>(indexWidget(index)); combo && !combo->isEditable())
            combo->showPopup();
    }
    return opened;
}

void RuleTableView::openWithList(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    showListOnOpen_ = true;
    edit(index, AllEditTriggers, nullptr);
    showListOnOpen_ = false;
}

void RuleTableView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // Shift and Ctrl only change the selection.
    pressOnCurrent_ = event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && index.isValid()
        && index == currentIndex() && state() != EditingState;
    clickEdit_.stop();
    // Qt scrolls a partly shown cell into view a moment after the click, which moves the grid
    // under the pointer before the next click.
    const bool scrolls = hasAutoScroll();
    setAutoScroll(false);
    QTableView::mousePressEvent(event);
    setAutoScroll(scrolls);
}

void RuleTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    const bool clickOnCurrent = pressOnCurrent_ && index == currentIndex() && event->button() == Qt::LeftButton;
    pressOnCurrent_ = false;
    QTableView::mouseReleaseEvent(event);
    if (!clickOnCurrent || state() == EditingState || !(index.flags() & Qt::ItemIsEditable))
        return;
    if (doubleClickActions_.count(index.column() + 1) > 0) {
        clickedCell_ = index;
        clickEdit_.start(QApplication::doubleClickInterval(), this);
        return;
    }
    openWithList(index);
}

void RuleTableView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != clickEdit_.timerId())
        return QTableView::timerEvent(event);
    clickEdit_.stop();
    if (clickedCell_.isValid() && clickedCell_ == currentIndex() && state() != EditingState)
        openWithList(clickedCell_);
}

void RuleTableView::mouseDoubleClickEvent(QMouseEvent* event)
{
    clickEdit_.stop();
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid()) {
        emit cellDoubleClicked(index.row() + 1, index.column() + 1);
        const auto action = doubleClickActions_.find(index.column() + 1);
        if (action != doubleClickActions_.end() && action->second) {
            setCurrentIndex(index);
            action->second(index.row() + 1);
            event->accept();
            return;
        }
    }
    QTableView::mouseDoubleClickEvent(event);
}

bool RuleTableView::spreadsheetKey(QKeyEvent* event)
{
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
    return (model_->flags(model_->index(row - 1, column - 1)) & (Qt::ItemIsEditable | Qt::ItemIsUserCheckable)) != 0;
}

void RuleTableView::selectCells(CellPosition first, CellPosition last)
{
    const QModelIndex topLeft = model_->index(first.row - 1, first.column - 1);
    selectionModel()->setCurrentIndex(topLeft, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(topLeft, model_->index(last.row - 1, last.column - 1)),
                             QItemSelectionModel::ClearAndSelect);
}

void RuleTableView::copySelection()
{
    std::set<int> columns;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!isColumnHidden(index.column()))
            columns.insert(index.column() + 1);
    }
    std::vector<int> rows = selectedRows();
    if (rows.empty() && currentIndex().isValid()) {
        rows = {currentCell().row};
        columns = {currentCell().column};
    }
    if (!rows.empty())
        QApplication::clipboard()->setText(copyCells(table_, rows, {columns.begin(), columns.end()}));
}

std::optional<CellPosition> RuleTableView::selectedBlockStart(std::vector<QStringList>& block) const
{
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
    const bool rectangle = cells > 1 && cells == static_cast<qsizetype>(rows.size() * columns.size())
        && rows.back() - rows.front() + 1 == static_cast<int>(rows.size())
        && std::distance(first, shown.end()) >= static_cast<long>(columns.size())
        && *(first + static_cast<long>(columns.size()) - 1) == *columns.rbegin();
    if (!rectangle)
        return std::nullopt;
    block.assign(rows.size(), QStringList(columns.size(), block[0][0]));
    return CellPosition{rows.front(), *columns.begin()};
}

void RuleTableView::pasteText(const QString& text)
{
    std::vector<QStringList> block = parseTabText(text);
    if (block.empty() || currentCell().row < 1)
        return;
    // One value pasted over a selected block fills each of its cells, as spreadsheets do.
    const CellPosition start = selectedBlockStart(block).value_or(currentCell());
    TableUndo before;
    before.record(table_);
    const PasteResult pasted = pasteCells(table_, start, block, visibleColumns(),
                                          [this](int row, int column) { return cellEditable(row, column); });
    if (!pasted.refusal.isEmpty()) {
        if (boxes_)
            boxes_->error(pasted.refusal);
        return;
    }
    *undo_ = before;
    selectCells(pasted.first, pasted.last);
}

void RuleTableView::clearSelectedCells()
{
    std::vector<CellPosition> cells;
    for (const QModelIndex& index : selectionModel()->selectedIndexes()) {
        if (!isColumnHidden(index.column()))
            cells.push_back({index.row() + 1, index.column() + 1});
    }
    if (cells.empty())
        return;
    undo_->record(table_);
    clearCells(table_, cells, [this](int row, int column) { return cellEditable(row, column); });
}

void RuleTableView::undo()
{
    undo_->undo();
}

void RuleTableView::findText(const QString& text)
{
    findWhat_ = text;
    const CellPosition found = findInTable(table_, text, currentCell());
    if (found.row < 1) {
        if (boxes_ && !text.isEmpty())
            boxes_->information(QStringLiteral("\"%1\" is not in the table.").arg(text));
        return;
    }
    setCurrentCell(found);
    scrollTo(currentIndex());
}

void RuleTableView::askAndFind()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Find"), QStringLiteral("Find in the table:"),
                                               QLineEdit::Normal, findWhat_, &ok);
    if (ok && !text.isEmpty())
        findText(text);
}

void RuleTableView::findNext()
{
    if (findWhat_.isEmpty())
        askAndFind();
    else
        findText(findWhat_);
}

void RuleTableView::setExchange(std::function<void()> exportCsv, std::function<void()> importCsv)
{
    exportCsv_ = std::move(exportCsv);
    importCsv_ = std::move(importCsv);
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
    const auto add = [&](const QString& text, const QKeySequence& keys, auto action) {
        QAction* item = menu.addAction(text, this, action);
        item->setShortcut(keys);
        item->setShortcutVisibleInContextMenu(true);
        return item;
    };
    add(QStringLiteral("Copy"), QKeySequence::Copy, [this] { copySelection(); });
    add(QStringLiteral("Paste"), QKeySequence::Paste, [this] { pasteText(QApplication::clipboard()->text()); });
    add(QStringLiteral("Clear"), QKeySequence(Qt::Key_Delete), [this] { clearSelectedCells(); });
    add(QStringLiteral("Undo"), QKeySequence::Undo, [this] { undo(); })->setEnabled(undo_->canUndo());
    menu.addSeparator();
    add(QStringLiteral("Find..."), QKeySequence::Find, [this] { askAndFind(); });
    add(QStringLiteral("Find Next"), QKeySequence(Qt::Key_F3), [this] { findNext(); });
    if (exportCsv_ && importCsv_) {
        menu.addSeparator();
        menu.addAction(QStringLiteral("Export CSV..."), this, [this] { exportCsv_(); });
        menu.addAction(QStringLiteral("Import CSV..."), this, [this] { importCsv_(); });
    }
    menu.exec(event->globalPos());
}

void RuleTableView::updateGeometries()
{
    QTableView::updateGeometries();
    const int frame = frameWidth();
    numberTitle_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
    numberTitle_->raise();
}

}  // namespace lumicor

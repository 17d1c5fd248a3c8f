#include "ui/common/RuleTableView.h"

#include "ui/common/KeyboardUse.h"
#include "ui/common/RuleTableDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

namespace lumicor {
namespace {

constexpr int numberColumnWidth = 40;
constexpr int defaultRowHeight = 20;

}  // namespace

RuleTableView::RuleTableView(RuleTable& table, const AppContext& context, QWidget* parent)
    : QTableView(parent),
      table_(table),
      options_(context.state.settings),
      catalogue_(context.catalogue),
      model_(new RuleTableModel(table, this)),
      numberTitle_(new QLabel(this))
{
    setModel(model_);
    setItemDelegate(new RuleTableDelegate(catalogue_, this));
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
    // A typed change is a step of its own in a rule table. A list grid's rows stand for items the
    // window keeps elsewhere: there typing ends the grid's steps, as taking them back would mix
    // the items.
    connect(model_, &RuleTableModel::aboutToEdit, this, [this] {
        if (usesOptions_)
            undo_->record(table_);
    });
    connect(model_, &RuleTableModel::cellEdited, this, [this] {
        if (!usesOptions_)
            undo_->forget(table_);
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

void RuleTableView::setKeyHelp(const QString& help)
{
    setAccessibleDescription(help);
    verticalHeader()->setToolTip(help);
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

bool RuleTableView::runPicker()
{
    const QModelIndex index = currentIndex();
    const auto action = doubleClickActions_.find(index.column() + 1);
    if (!index.isValid() || state() == EditingState || action == doubleClickActions_.end() || !action->second)
        return false;
    action->second(index.row() + 1);
    return true;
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
    const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
    const bool f2 = event->key() == Qt::Key_F2 && event->modifiers() == Qt::NoModifier;
    if (leaveOnCtrlTab(this, *event) || ((enter || altDown || f2) && runPicker())
        || (state() != EditingState && spreadsheetKey(event))) {
        event->accept();
        return;
    }
    if (altDown && state() != EditingState) {
        openWithList(currentIndex());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
    // Enter belongs to the grid: it never presses the window's default button.
    if (enter)
        event->accept();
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

void RuleTableView::commitData(QWidget* editor)
{
    if (!RuleTableDelegate::isReleased(editor))
        QTableView::commitData(editor);
}

void RuleTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    if (RuleTableDelegate::isReleased(editor))
        return;
    if (hint != QAbstractItemDelegate::EditNextItem && hint != QAbstractItemDelegate::EditPreviousItem)
        return QTableView::closeEditor(editor, hint);
    // Tab stores the cell and moves on as it does between cells, without opening the next cell:
    // a list opened there would take the first typed key as its choice and close, where typing
    // on a cell completes the item typed.
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    const QModelIndex next =
        moveCursor(hint == QAbstractItemDelegate::EditNextItem ? MoveNext : MovePrevious, Qt::NoModifier);
    if (next.isValid())
        setCurrentIndex(next);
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

void RuleTableView::updateGeometries()
{
    QTableView::updateGeometries();
    const int frame = frameWidth();
    numberTitle_->setGeometry(frame, frame, verticalHeader()->width(), horizontalHeader()->height());
    numberTitle_->raise();
}

}  // namespace lumicor

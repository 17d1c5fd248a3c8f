#include "ui/common/RuleTableDelegate.h"

#include "core/tables/CellEntry.h"
#include "core/tables/RuleTable.h"
#include "ui/common/KeyboardUse.h"
#include "ui/common/RuleTableModel.h"
#include "ui/common/RuleTableView.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStandardItemModel>

namespace lumicor {
namespace {

ColumnKind kindOf(const QModelIndex& index)
{
    return static_cast<ColumnKind>(index.data(RuleTableModel::KindRole).toInt());
}

bool isList(ColumnKind kind)
{
    return kind == ColumnKind::FixedList || kind == ColumnKind::EditableList;
}

const TableColumn& columnOf(const QModelIndex& index)
{
    const auto* model = static_cast<const RuleTableModel*>(index.model());
    return model->table().column(index.column() + 1);
}

// The text of an editable combo box as the user left it (typed or as it was); the combo box
// itself would replace it by a list entry that matches ignoring case.
constexpr char typedTextProperty[] = "typedText";
constexpr char releasedProperty[] = "releasedByView";

// Inserts the group titles (from the last, so earlier positions stay right) as items that
// cannot be chosen.
void addGroupTitles(QComboBox* combo, const QVariantList& groups)
{
    auto* items = qobject_cast<QStandardItemModel*>(combo->model());
    for (auto group = groups.crbegin(); items && group != groups.crend(); ++group) {
        const QVariantList positionAndTitle = group->toList();
        const int position = positionAndTitle.value(0).toInt();
        combo->insertItem(position, positionAndTitle.value(1).toString());
        QStandardItem* title = items->item(position);
        title->setFlags(Qt::NoItemFlags);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
    }
}

// Typing into a fixed-list cell shows the first item that begins with the typed text, the rest
// selected, as the committed entry takes it (group titles are not items).
QCompleter* itemCompleter(QComboBox* combo, const QModelIndex& index)
{
    auto* completer = new QCompleter(index.data(RuleTableModel::ChoicesRole).toStringList(), combo);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    return completer;
}

QRect centredIndicator(const QStyleOptionViewItem& option)
{
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QRect box = style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, option.widget);
    QRect centred(QPoint(), box.size());
    centred.moveCenter(option.rect.center());
    return centred;
}

}  // namespace

void RuleTableDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (kindOf(index) != ColumnKind::CheckBox)
        return QStyledItemDelegate::paint(painter, option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    // The cell's background and selection, without text or indicator.
    QStyleOptionViewItem background = item;
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    QStyleOptionViewItem indicator = item;
    indicator.rect = centredIndicator(item);
    indicator.state &= ~QStyle::State_HasFocus;
    indicator.state |= index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        indicator.state &= ~QStyle::State_Enabled;
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &indicator, painter, option.widget);
}

bool RuleTableDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                    const QModelIndex& index)
{
    if (kindOf(index) != ColumnKind::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    bool toggle = false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Shift and Ctrl clicks select cells; they leave the box as it is.
        toggle = mouse->button() == Qt::LeftButton && option.rect.contains(mouse->position().toPoint())
            && !(mouse->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
    } else if (event->type() == QEvent::KeyPress) {
        toggle = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        return true;  // a double-click is two toggles, not an edit
    }
    if (!toggle)
        return false;
    const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

bool RuleTableDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* view = qobject_cast<RuleTableView*>(parent());
    if (event->type() == QEvent::KeyPress && view) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (leaveOnCtrlTab(view, key))
            return true;
        auto* editor = qobject_cast<QWidget*>(object);
        if (key.matches(QKeySequence::Paste) && editor
            && view->pasteIntoEditor(editor, QApplication::clipboard()->text()))
            return true;
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

QWidget* RuleTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const ColumnKind kind = kindOf(index);
    if (numberRange(columnOf(index))) {
        auto* number = new QLineEdit(parent);
        number->setFrame(false);
        return number;
    }
    if (!isList(kind))
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->addItems(index.data(RuleTableModel::ChoicesRole).toStringList());
    addGroupTitles(combo, index.data(RuleTableModel::ChoiceGroupsRole).toList());
    auto* self = const_cast<RuleTableDelegate*>(this);
    if (kind == ColumnKind::EditableList || typedEntry_) {
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setCompleter(kind == ColumnKind::FixedList ? itemCompleter(combo, index) : nullptr);
        connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                [combo](const QString& text) { combo->setProperty(typedTextProperty, text); });
    } else {
        // A choice picked from the list is stored at once and ends the edit.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            emit self->commitData(combo);
            emit self->closeEditor(combo);
        });
    }
    return combo;
}

void RuleTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* number = qobject_cast<QLineEdit*>(editor); number && numberRange(columnOf(index)))
        return number->setText(index.data(Qt::EditRole).toString());
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return QStyledItemDelegate::setEditorData(editor, index);
    const QString text = index.data(Qt::EditRole).toString();
    if (combo->isEditable()) {
        const QString shown = typedEntry_ ? QString() : text;  // a typed entry replaces the text
        combo->setCurrentText(shown);
        combo->setProperty(typedTextProperty, shown);
    } else
        combo->setCurrentIndex(combo->findText(text, Qt::MatchFixedString));
}

void RuleTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const TableColumn& column = columnOf(index);
    QString text;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        if (!combo->isEditable() && combo->currentIndex() < 0)
            return;
        text = combo->currentText();
        // Enter makes the combo box show a list entry that matches the text ignoring case; the
        // text as the user left it stays. Another entry picked from the list differs from it.
        const QString typed = combo->property(typedTextProperty).toString();
        if (combo->isEditable() && typed.compare(text, Qt::CaseInsensitive) == 0)
            text = typed;
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        text = line->text();
    } else {
        return QStyledItemDelegate::setModelData(editor, model, index);
    }
    const CellEntry entry = checkTypedEntry(column, text, catalogue_);
    if (!entry.accepted)
        return refuse(entry.refusal);
    model->setData(index, entry.text, Qt::EditRole);
}

void RuleTableDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    editor->setProperty(releasedProperty, true);
    QStyledItemDelegate::destroyEditor(editor, index);
}

bool RuleTableDelegate::isReleased(const QWidget* editor)
{
    return editor && editor->property(releasedProperty).toBool();
}

void RuleTableDelegate::refuse(const QString& message) const
{
    auto* view = qobject_cast<RuleTableView*>(parent());
    if (!view || !view->messageBoxes())
        return;
    // Shown once the editor has closed, not from inside its focus change.
    QMetaObject::invokeMethod(
        view,
        [view = QPointer<RuleTableView>(view), message] {
            if (view && view->messageBoxes())
                view->messageBoxes()->error(message);
        },
        Qt::QueuedConnection);
}

}  // namespace lumicor

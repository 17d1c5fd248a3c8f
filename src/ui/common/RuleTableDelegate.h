#pragma once

#include <QStyledItemDelegate>

namespace lumicor {

// One delegate for every column of a rule table, chosen by the column's kind: a centred check
// box that toggles on a click or the space bar, a combo box for the two list kinds (editable or
// not), a line edit for plain text. Editors exist only while a cell is edited.
class RuleTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
};

}  // namespace lumicor

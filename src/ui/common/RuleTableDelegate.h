#pragma once

#include "core/texts/Catalogue.h"

#include <QStyledItemDelegate>

namespace lumicor {

// One delegate for every column of a rule table, chosen by the column's kind: a centred check
// box that toggles on a click or the space bar, a combo box for the two list kinds, a line edit
// for plain text and for long lists of numbers. Editors exist only while a cell is edited.
// Typed text is kept as typed, except in a fixed-list cell, which completes the start of an item
// as it is typed and takes the text only when it matches or begins an entry, else the entry is
// refused with what the cell allows.
class RuleTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // A refused entry is told in the catalogue's words.
    RuleTableDelegate(const Catalogue& catalogue, QObject* parent) : QStyledItemDelegate(parent), catalogue_(catalogue)
    {
    }

    // The next editor opens for a typed key: a list cell then takes free typing.
    void setTypedEntry(bool typed) { typedEntry_ = typed; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // Marks the editor as released by the view before it goes.
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override;

    // True for an editor the view has let go: an edit whose answer rebuilds the table (a module
    // choice changes the rows) releases its own editor while the editor is still committing, and
    // whatever the editor sends afterwards is about cells that are no longer there.
    static bool isReleased(const QWidget* editor);

protected:
    // Ctrl+Tab in a cell editor leaves the grid as it does from a cell; the edit is stored.
    // Ctrl+V pastes as the view says (a block of cells into the grid).
    bool eventFilter(QObject* object, QEvent* event) override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    void refuse(const QString& message) const;

    const Catalogue& catalogue_;
    bool typedEntry_ = false;
};

}  // namespace lumicor

#pragma once

#include "ui/common/RuleTableView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor::testing {

// Drives a rule table as a user does. The table's window must be shown and active.

inline QPoint cellCentre(const RuleTableView& view, CellPosition cell)
{
    return view.visualRect(view.tableModel()->index(cell.row - 1, cell.column - 1)).center();
}

// Clicks a cell (ticks or unticks a check-box cell).
inline void clickCell(RuleTableView& view, CellPosition cell)
{
    view.scrollTo(view.tableModel()->index(cell.row - 1, cell.column - 1));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cellCentre(view, cell));
}

// Enter in a cell editor submits on the next turn of the event loop.
inline void pressEnterIn(QWidget* widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed editor
}

// Types text into a text cell and presses Enter: the first key opens the cell's editor, the
// rest goes to the editor. Typing replaces the cell's text.
inline void typeInCell(RuleTableView& view, CellPosition cell, const QString& text)
{
    view.setFocus();
    view.setCurrentCell(cell);
    QTest::keyClicks(&view, text.left(1));
    // The cell's own editor: an earlier cell's editor may still wait for its deletion.
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(view.currentIndex()));
    if (!editor)
        return;
    QTest::keyClicks(editor, text.mid(1));
    pressEnterIn(editor);
}

// Picks a text in a list cell: the cell's combo box opens, takes the text and Enter stores it.
// A long list of numbers is a number editor: the text is entered.
inline void chooseInCell(RuleTableView& view, CellPosition cell, const QString& text)
{
    view.setFocus();
    view.setCurrentCell(cell);
    view.edit(view.currentIndex());
    if (auto* number = qobject_cast<QLineEdit*>(view.indexWidget(view.currentIndex()))) {
        number->setText(text);
        pressEnterIn(number);
        return;
    }
    // The cell's own editor: an earlier editor may still wait for its deletion.
    auto* combo = qobject_cast<QComboBox*>(view.indexWidget(view.currentIndex()));
    ASSERT_NE(combo, nullptr);
    if (combo->isEditable()) {
        combo->setCurrentText(text);
    } else {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    pressEnterIn(combo);
}

}  // namespace lumicor::testing

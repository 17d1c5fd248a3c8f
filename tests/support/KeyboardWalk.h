#pragma once

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <vector>

namespace lumicor::testing {

// The grid (a table Tab moves through cell by cell) the widget is, or holds a cell editor of.
inline QAbstractItemView* gridOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->tabKeyNavigation())
            return view;
    }
    return nullptr;
}

// What a screen reader hears a control called.
inline QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// A walk through a window with the keyboard, as a user without a mouse makes it: Tab from
// control to control; in a grid one Tab (which must keep to the grid's cells) and then Ctrl+Tab
// to leave it.
struct KeyboardWalk {
    std::vector<QWidget*> passed;  // the controls that had the focus, in order, the target last
    bool reached = false;          // the target, or (without one) the first control again
    std::vector<QAbstractItemView*> gridsLeftByTab;  // grids a plain Tab left (Tab belongs to the cells)
};

// Walks from the control with the focus until target has it, or a control comes round again
// (without a target: once round the window).
inline KeyboardWalk walkTo(QWidget* target = nullptr)
{
    KeyboardWalk walk;
    constexpr int stepLimit = 400;
    for (int step = 0; step < stepLimit; ++step) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || std::count(walk.passed.begin(), walk.passed.end(), focus) > 0) {
            walk.reached = !target && focus == walk.passed.front();
            break;
        }
        walk.passed.push_back(focus);
        if (focus == target) {
            walk.reached = true;
            break;
        }
        if (QAbstractItemView* grid = gridOf(focus)) {
            QTest::keyClick(focus, Qt::Key_Tab);
            if (gridOf(QApplication::focusWidget()) != grid)
                walk.gridsLeftByTab.push_back(grid);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        } else {
            QTest::keyClick(focus, Qt::Key_Tab);
        }
    }
    return walk;
}

}  // namespace lumicor::testing

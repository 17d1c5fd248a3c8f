/*
 * Moves the keyboard focus beyond Qt's defaults by walking the window's focus chain. nextControl
 * steps past everything inside a control to the next one Tab could reach, leaveOnCtrlTab uses it
 * for Ctrl+Tab, and placeLastInTabOrder relinks the chain so the given controls come last.
 * clickOnEnter and setDefaultButton decide what Enter presses.
 */
#include "ui/common/KeyboardUse.h"

#include <QKeyEvent>
#include <algorithm>

namespace lumicor {
namespace {

bool takesTabFocus(const QWidget* widget)
{
    // Widgets with a focus proxy, disabled ones and hidden ones are passed over.
    return (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !widget->focusProxy() && widget->isEnabled()
        && widget->isVisible();
}

// The widget itself when it can hold the focus, else those inside it, in chain order.
std::vector<QWidget*> focusableParts(QWidget* widget)
{
    if (widget->focusPolicy() != Qt::NoFocus)
        return {widget};
    std::vector<QWidget*> parts;
    QWidget* window = widget->window();
    // The chain is a ring through the window, so the walk starts after the window and stops when
    // it comes back to it.
    for (QWidget* part = window->nextInFocusChain(); part != window; part = part->nextInFocusChain()) {
        if (part->focusPolicy() != Qt::NoFocus && widget->isAncestorOf(part))
            parts.push_back(part);
    }
    return parts;
}

}  // namespace

QWidget* nextControl(QWidget* from, bool forward)
{
    QWidget* window = from->window();
    for (QWidget* widget = from;;) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        // Coming back to `from` means the whole ring was walked without a candidate.
        if (widget == from)
            return nullptr;
        if (widget->window() == window && !from->isAncestorOf(widget) && takesTabFocus(widget))
            return widget;
    }
}

bool leaveOnCtrlTab(QWidget* from, const QKeyEvent& key)
{
    if (!(key.modifiers() & Qt::ControlModifier) || (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab))
        return false;
    // Key_Backtab, or Tab with Shift held, goes backwards.
    const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
    if (QWidget* next = nextControl(from, forward))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // True even when no other control exists, so the key still counts as handled.
    return true;
}

void placeLastInTabOrder(const std::vector<QWidget*>& widgets)
{
    std::vector<QWidget*> parts;
    for (QWidget* widget : widgets) {
        const std::vector<QWidget*> inside = focusableParts(widget);
        parts.insert(parts.end(), inside.begin(), inside.end());
    }
    if (parts.empty())
        return;
    const auto isPart = [&parts](const QWidget* widget) {
        return std::any_of(parts.begin(), parts.end(),
                           [widget](const QWidget* part) { return part == widget || part->isAncestorOf(widget); });
    };
    // The order is a ring: the parts follow the last control that is not one of them.
    QWidget* window = parts.front()->window();
    QWidget* previous = window->previousInFocusChain();
    // Example: with the chain A, B, OK, C, Cancel and the parts OK and Cancel, the walk back
    // passes Cancel and stops at C; the loop then links C, OK, Cancel, giving A, B, C, OK, Cancel.
    while (previous != window && (previous->focusPolicy() == Qt::NoFocus || isPart(previous)))
        previous = previous->previousInFocusChain();
    for (QWidget* part : parts) {
        if (previous != window)
            QWidget::setTabOrder(previous, part);
        previous = part;
    }
}

bool clickOnEnter(QAbstractButton& button, const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // The keypad flag is ignored so the keypad's Enter counts; any other modifier leaves the key
    // alone.
    if (!enter || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    button.click();
    return true;
}

void setDefaultButton(QDialog& dialog, QPushButton* button)
{
    for (QPushButton* other : dialog.findChildren<QPushButton*>())
        other->setAutoDefault(true);
    button->setDefault(true);
}

}  // namespace lumicor

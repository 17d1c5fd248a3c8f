#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QWidget>
#include <vector>

// What the keys do in every window, beyond Qt's own: Ctrl+Tab leaves a grid, Enter presses the
// focused button or the window's default one, Tab follows the window as it reads.
namespace lumicor {

// The control Tab (forward) or Shift+Tab would reach next from `from`, passing over everything
// inside `from` (a grid's cells and editors); nullptr when the window has no other.
QWidget* nextControl(QWidget* from, bool forward);

// Ctrl+Tab and Ctrl+Shift+Tab: the focus leaves `from` for the next or previous control.
// False when the key is not one of them.
bool leaveOnCtrlTab(QWidget* from, const QKeyEvent& key);

// Enter and Return on a focused button that Qt would let through (a tool button) press it; false
// for other keys.
bool clickOnEnter(QAbstractButton& button, const QKeyEvent& key);

// Enter presses `button` unless the focus is on another button (Enter presses that one), in a
// grid or in a multi-line field.
void setDefaultButton(QDialog& dialog, QPushButton* button);

// Puts the widgets (or what takes the focus inside them), in the given order, at the end of
// their window's Tab order: the buttons that close a window come last.
void placeLastInTabOrder(const std::vector<QWidget*>& widgets);

}  // namespace lumicor

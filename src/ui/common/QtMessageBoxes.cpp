#include "ui/common/QtMessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace lumicor {
namespace {

int runOver(QMessageBox& box, QWidget* owner)
{
    const int answer = box.exec();
    // The window under the box is active again: without a window manager that gives it back,
    // it would take typing without focus changes, so an edit refused and focused again could
    // never be left (and checked) a second time.
    if (owner && owner->isVisible())
        owner->activateWindow();
    return answer;
}

}  // namespace

MessageAnswer QtMessageBoxes::show(MessageIcon icon, const QString& text, MessageButtons buttons)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(owner);
    switch (icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); box.setWindowTitle(QStringLiteral("Error")); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); box.setWindowTitle(QStringLiteral("Warning")); break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(QStringLiteral("Information"));
        break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); box.setWindowTitle(QStringLiteral("Confirm")); break;
    }
    box.setText(text);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return runOver(box, owner) == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    runOver(box, owner);
    return MessageAnswer::Ok;
}

}  // namespace lumicor

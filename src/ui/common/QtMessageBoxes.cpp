#include "ui/common/QtMessageBoxes.h"

#include "core/texts/Catalogue.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace lumicor {
namespace {

// The shared catalogue entries that title the boxes.
constexpr int ErrorTitle = 2801;
constexpr int WarningTitle = 2802;
constexpr int InformationTitle = 2803;
constexpr int QuestionTitle = 2804;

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

QString QtMessageBoxes::title(int entry) const
{
    return catalogue_ ? catalogue_->text(entry) : Catalogue::builtIn()[static_cast<size_t>(entry)];
}

MessageAnswer QtMessageBoxes::show(MessageIcon icon, const QString& text, MessageButtons buttons)
{
    const QPointer<QWidget> owner = QApplication::activeWindow();
    QMessageBox box(owner);
    switch (icon) {
    case MessageIcon::Error: box.setIcon(QMessageBox::Critical); box.setWindowTitle(title(ErrorTitle)); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); box.setWindowTitle(title(WarningTitle)); break;
    case MessageIcon::Information:
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(title(InformationTitle));
        break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); box.setWindowTitle(title(QuestionTitle)); break;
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

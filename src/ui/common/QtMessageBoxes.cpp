#include "ui/common/QtMessageBoxes.h"

#include "core/texts/Catalogue.h"

#include <QApplication>
#include <QMessageBox>

namespace lumicor {
namespace {

// The shared catalogue entries that title the boxes.
constexpr int ErrorTitle = 2801;
constexpr int WarningTitle = 2802;
constexpr int InformationTitle = 2803;
constexpr int QuestionTitle = 2804;

}  // namespace

QString QtMessageBoxes::title(int entry) const
{
    return catalogue_ ? catalogue_->text(entry) : Catalogue::builtIn()[static_cast<size_t>(entry)];
}

MessageAnswer QtMessageBoxes::show(MessageIcon icon, const QString& text, MessageButtons buttons)
{
    QMessageBox box(QApplication::activeWindow());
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
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::Ok;
}

}  // namespace lumicor

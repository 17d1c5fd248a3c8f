#include "ui/common/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace lumicor {

QString QtFileChooser::saveFileName(const QString& title, const QString& proposedPath, const QString& filter)
{
    QFileDialog dialog(QApplication::activeWindow(), title, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the proposed file's ending.
    dialog.setDefaultSuffix(QFileInfo(proposedPath).suffix());
    dialog.selectFile(proposedPath);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtFileChooser::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

}  // namespace lumicor

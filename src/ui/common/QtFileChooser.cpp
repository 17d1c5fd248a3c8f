#include "ui/common/QtFileChooser.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace lumicor {

QString QtFileChooser::saveFileName(const QString& title, const QString& proposedPath, const QString& filter)
{
    QFileDialog dialog(QApplication::activeWindow(), title, proposedPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an ending gets the proposed file's ending, or that of the file type
    // chosen ("Excel Workbook (*.xlsx)" gives ".xlsx"; "Any File (*)" keeps the last one).
    dialog.setDefaultSuffix(QFileInfo(proposedPath).suffix());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        static const QRegularExpression ending(QStringLiteral("\\*\\.(\\w+)"));
        const QRegularExpressionMatch match = ending.match(filter);
        if (match.hasMatch())
            dialog.setDefaultSuffix(match.captured(1));
    });
    dialog.selectFile(proposedPath);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString QtFileChooser::openFileName(const QString& title, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, filter);
}

}  // namespace lumicor

#include "ui/fieldtables/EdeFileDialog.h"

#include <QFileDialog>

namespace lumicor {

QString askEdeFileName(QWidget* parent, const QString& projectFolder)
{
    return QFileDialog::getSaveFileName(parent, QString(), projectFolder, QStringLiteral("CSV (MS-DOS) (*.csv)"),
                                        nullptr, QFileDialog::DontConfirmOverwrite);
}

}  // namespace lumicor

#include "ui/fieldtables/EdeFileDialog.h"

#include <QFileDialog>

namespace lumicor {

EdeFileChoice askEdeFile(QWidget* parent, const QString& projectFolder, EdeLayout selected)
{
    QString filter = edeFilterOf(selected);
    const QString name = QFileDialog::getSaveFileName(parent, QString(), projectFolder,
                                                      edeFileFilters().join(QStringLiteral(";;")), &filter,
                                                      QFileDialog::DontConfirmOverwrite);
    return {name, edeLayoutOfFilter(filter)};
}

}  // namespace lumicor

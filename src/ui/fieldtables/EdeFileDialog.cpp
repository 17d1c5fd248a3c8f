/*
 * Opens the save dialog with every EDE file type and preselects the given layout's type. Because
 * filter is updated in place, the returned layout follows whichever type the user ends on, even
 * when they cancel.
 */
#include "ui/fieldtables/EdeFileDialog.h"

#include <QFileDialog>

namespace lumicor {

EdeFileChoice askEdeFile(QWidget* parent, const QString& projectFolder, EdeLayout selected,
                         const Catalogue& catalogue)
{
    QString filter = edeFilterOf(selected, catalogue);
    const QString name = QFileDialog::getSaveFileName(parent, QString(), projectFolder,
                                                      edeFileFilters(catalogue).join(QStringLiteral(";;")), &filter,
                                                      QFileDialog::DontConfirmOverwrite);
    return {name, edeLayoutOfFilter(filter, catalogue)};
}

}  // namespace lumicor

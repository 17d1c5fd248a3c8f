#include "core/fieldtables/BacnetEdeStep.h"

#include "core/fieldtables/BacnetEde.h"

#include <QFileInfo>

namespace lumicor {

QString edeFileNameFor(const QString& chosenName)
{
    if (chosenName.right(4).toUpper() == QLatin1String(".CSV"))
        return chosenName;
    return chosenName + QStringLiteral(".csv");
}

bool runBacnetEdeStep(const AppState& state, const QString& chosenName, const QDateTime& now, MessageBoxes& boxes,
                      const Catalogue& catalogue)
{
    if (chosenName.isEmpty())
        return false;
    const QString path = edeFileNameFor(chosenName);
    if (QFileInfo::exists(path) && !boxes.confirm(catalogue.text(1303)))
        return false;
    const EdeExportInput input{state.projectFolder, state.settings.projectName, state.productVariant,
                               edeTimestamp(now)};
    const QString error = exportEdeFile(input, path);
    if (!error.isEmpty()) {
        boxes.error(error);
        return false;
    }
    return true;
}

}  // namespace lumicor

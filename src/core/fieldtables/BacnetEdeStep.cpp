/*
 * Connects the EDE save dialog to the file writer. Filters map to layouts by their position in the
 * filter list. The chosen name gets a .csv extension if it lacks one. runBacnetEdeStep then checks
 * the target, asks before overwriting an existing file and writes the file.
 */
#include "core/fieldtables/BacnetEdeStep.h"

#include "core/fieldtables/BacnetEde.h"

#include <QFileInfo>

namespace lumicor {

QStringList edeFileFilters(const Catalogue& catalogue)
{
    return {catalogue.text(2663), catalogue.text(2664)};
}

EdeLayout edeLayoutOfFilter(const QString& filter, const Catalogue& catalogue)
{
    // Only an exact match with the standard filter selects Standard; any other text, including an
    // empty one, gives Classic.
    return filter == edeFilterOf(EdeLayout::Standard, catalogue) ? EdeLayout::Standard : EdeLayout::Classic;
}

QString edeFilterOf(EdeLayout layout, const Catalogue& catalogue)
{
    // Index 0 is the classic filter and index 1 the standard one, in the order edeFileFilters
    // returns them.
    return edeFileFilters(catalogue).at(layout == EdeLayout::Standard ? 1 : 0);
}

EdeLayout rememberedEdeLayout(const AppSettings& settings)
{
    return settings.edeStandardLayout ? EdeLayout::Standard : EdeLayout::Classic;
}

QString edeFileNameFor(const QString& chosenName)
{
    // For example, "plant.CSV" is kept as it is, while "plant" becomes "plant.csv" and "plant.txt"
    // becomes "plant.txt.csv".
    if (chosenName.right(4).toUpper() == QLatin1String(".CSV"))
        return chosenName;
    return chosenName + QStringLiteral(".csv");
}

bool runBacnetEdeStep(AppState& state, const EdeFileChoice& choice, const QDateTime& now, MessageBoxes& boxes,
                      const Catalogue& catalogue)
{
    if (choice.name.isEmpty())
        return false;
    // The layout is stored before the target is checked, so it is remembered even when the export
    // is refused or the overwrite is declined. A cancelled dialog has already returned and stores
    // nothing.
    state.settings.edeStandardLayout = choice.layout == EdeLayout::Standard;
    const QString path = edeFileNameFor(choice.name);
    const QString refusal = exportTargetRefusal(state.projectFolder, path, catalogue);
    if (!refusal.isEmpty()) {
        boxes.error(exportRefusedMessage(path, refusal, catalogue));
        return false;
    }
    if (QFileInfo::exists(path) && !boxes.confirm(catalogue.text(1303)))
        return false;
    const EdeExportInput input{state.projectFolder, state.settings.projectName, state.productVariant,
                               edeTimestamp(now), choice.layout};
    std::vector<EdeFinding> findings;
    const QString error = exportEdeFile(input, path, catalogue, &findings);
    if (!error.isEmpty()) {
        boxes.error(error);
        return false;
    }
    // Findings only produce a warning: the file has already been written, and the step still
    // returns true.
    if (!findings.empty())
        boxes.warning(edeFindingsMessage(findings, catalogue));
    return true;
}

}  // namespace lumicor

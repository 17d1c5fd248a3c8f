#include "core/fieldtables/BacnetEdeStep.h"

#include "core/fieldtables/BacnetEde.h"

#include <QFileInfo>

namespace lumicor {

QStringList edeFileFilters()
{
    return {QStringLiteral("Classic - CSV (MS-DOS) (*.csv)"), QStringLiteral("Standard (EDE 2.3) - CSV (MS-DOS) (*.csv)")};
}

EdeLayout edeLayoutOfFilter(const QString& filter)
{
    return filter == edeFilterOf(EdeLayout::Standard) ? EdeLayout::Standard : EdeLayout::Classic;
}

QString edeFilterOf(EdeLayout layout)
{
    return edeFileFilters().at(layout == EdeLayout::Standard ? 1 : 0);
}

EdeLayout rememberedEdeLayout(const AppSettings& settings)
{
    return settings.edeStandardLayout ? EdeLayout::Standard : EdeLayout::Classic;
}

QString edeFileNameFor(const QString& chosenName)
{
    if (chosenName.right(4).toUpper() == QLatin1String(".CSV"))
        return chosenName;
    return chosenName + QStringLiteral(".csv");
}

bool runBacnetEdeStep(AppState& state, const EdeFileChoice& choice, const QDateTime& now, MessageBoxes& boxes,
                      const Catalogue& catalogue)
{
    if (choice.name.isEmpty())
        return false;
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
    const QString error = exportEdeFile(input, path, &findings);
    if (!error.isEmpty()) {
        boxes.error(error);
        return false;
    }
    if (!findings.empty())
        boxes.warning(edeFindingsMessage(findings, catalogue));
    return true;
}

}  // namespace lumicor

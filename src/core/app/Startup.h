#pragma once

#include "core/app/AppState.h"
#include "core/app/DataFolders.h"
#include "core/texts/Catalogue.h"

namespace lumicor {

// The start-up sequence of the main window: program folders, Lumicor.xml, the variant's
// texts, the catalogue in the remembered language and the remembered configuration.
void startApplication(AppState& state, Catalogue& catalogue, const DataFolders& folders, int productVariant);
// The same in the folders that dataFoldersFor chooses for the executable's folder.
void startApplication(AppState& state, Catalogue& catalogue, const QString& executableFolder, int productVariant);

// True when the update-check timer runs: internet use and the update check both enabled.
inline bool updateTimerEnabled(const AppSettings& settings)
{
    return settings.enableInternet && settings.enableUpdate;
}

}  // namespace lumicor

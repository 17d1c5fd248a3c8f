/*
 * Runs the main window's start-up. It creates the data folder tree and fills the application state
 * with folder paths, settings, variant details and the loaded language. It then reopens the
 * remembered configuration if that configuration's folder still exists.
 */
#include "core/app/Startup.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor {
namespace {

// Single-level create; a failure is not reported (later steps fail in their own way).
void ensureFolder(const QString& path)
{
    QDir().mkdir(path);
}

}  // namespace

void startApplication(AppState& state, Catalogue& catalogue, const QString& executableFolder, int productVariant)
{
    startApplication(state, catalogue, dataFoldersFor(executableFolder), productVariant);
}

void startApplication(AppState& state, Catalogue& catalogue, const DataFolders& folders, int productVariant)
{
    // The user's data folder may not exist yet, nor its parents on a fresh account.
    QDir().mkpath(folders.dataFolder);
    const QString& programFolder = folders.dataFolder;
    state.productVariant = productVariant;
    state.programFolder = programFolder;
    state.shippedLanguageFolder = folders.shippedLanguageFolder;
    state.masterFolder = programFolder + QStringLiteral("/MASTER");
    state.projectsFolder = programFolder + QStringLiteral("/PROJECTS");
    state.languageFolder = programFolder + QStringLiteral("/LANGUAGE");
    // These single-level creates can succeed because mkpath has already made the data folder and
    // its parents.
    ensureFolder(state.masterFolder);
    ensureFolder(state.projectsFolder);
    ensureFolder(state.languageFolder);
    // Only variant 27 gets a PROFINET catalogue folder; for other variants that field is not set
    // here.
    if (productVariant == 27) {
        state.profinetCatalogFolder = programFolder + QStringLiteral("/PROFINET_Catalog");
        ensureFolder(state.profinetCatalogFolder);
    }
    state.readBack = true;
    state.settings = readAppSettings(state.settingsFilePath());
    state.variant = variantInfo(productVariant);
    // The name that loadLanguage returns is stored back, so the settings hold the language
    // actually loaded.
    state.settings.languageName = catalogue.loadLanguage(state.languageFolders(), state.settings.languageName);

    const QString remembered = state.settings.projectName;
    // If the remembered project's folder is gone, an empty configuration is opened instead.
    const bool exists = !remembered.isEmpty()
        && QFileInfo(state.projectsFolder + QStringLiteral("/") + remembered).isDir();
    state.openConfiguration(exists ? remembered : QString());
    state.rowClipboard.clear();
}

}  // namespace lumicor

/*
 * Derives paths from the run's state: the order in which language folders are searched and, when a
 * configuration is opened, its project folder and project files.
 */
#include "core/app/AppState.h"

#include "core/app/DataFolders.h"

namespace lumicor {

QStringList AppState::languageFolders() const
{
    return languageFolderList(languageFolder, shippedLanguageFolder);
}

void AppState::openConfiguration(const QString& name)
{
    settings.projectName = name;
    // An empty name clears projectFolder, which configurationOpen reads as closed. The files are
    // still recomputed, for the empty folder.
    projectFolder = name.isEmpty() ? QString() : projectsFolder + QStringLiteral("/") + name;
    files = projectFilesFor(projectFolder);
}

}  // namespace lumicor

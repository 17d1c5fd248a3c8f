#include "core/app/AppState.h"

namespace lumicor {

QStringList AppState::languageFolders() const
{
    QStringList folders{languageFolder};
    if (!shippedLanguageFolder.isEmpty())
        folders << shippedLanguageFolder;
    return folders;
}

void AppState::openConfiguration(const QString& name)
{
    settings.projectName = name;
    projectFolder = name.isEmpty() ? QString() : projectsFolder + QStringLiteral("/") + name;
    files = projectFilesFor(projectFolder);
}

}  // namespace lumicor

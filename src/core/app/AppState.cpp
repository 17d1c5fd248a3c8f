#include "core/app/AppState.h"

namespace lumicor {

void AppState::openConfiguration(const QString& name)
{
    settings.projectName = name;
    projectFolder = name.isEmpty() ? QString() : projectsFolder + QStringLiteral("/") + name;
    files = projectFilesFor(projectFolder);
}

}  // namespace lumicor

#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

enum class CreateConfigurationStatus {
    Created,
    EmptyName,      // entry 107
    AlreadyExists,  // entry 106
    Invalid,        // entry 105: the folder cannot be created or the name would leave PROJECTS
};

// Catalogue entry that explains a refused name (0 for Created).
int messageEntryFor(CreateConfigurationStatus status);

// The configuration a typed name stands for: blanks at either end are not part of it (a folder
// named " Plant" would look like "Plant" everywhere and could not be told apart).
QString configurationName(const QString& typed);

// Creates PROJECTS/name and its bin folder for the configuration name of the typed text. A name
// that is "." or "..", holds a path separator or would otherwise resolve outside the PROJECTS
// folder is refused before anything is created.
CreateConfigurationStatus createConfiguration(const QString& projectsFolder, const QString& typed);

// The configuration folders directly under PROJECTS, sorted by name ignoring letter case.
QStringList listConfigurations(const QString& projectsFolder);

// The line to pre-select in the open dialog: the open configuration's name looked up
// ignoring case, else the first line; -1 for an empty list.
int preselectedConfiguration(const QStringList& names, const QString& openName);

}  // namespace lumicor

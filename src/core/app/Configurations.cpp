/*
 * Creates, lists and pre-selects configuration folders under the projects folder.
 * createConfiguration trims the typed name, refuses names that would leave the projects folder,
 * and returns one status. messageEntryFor turns that status into the catalogue entry the window
 * shows.
 */
#include "core/app/Configurations.h"

#include <QDir>
#include <QFileInfo>

namespace lumicor {
namespace {

bool staysInsideProjects(const QString& projectsFolder, const QString& name)
{
    // Separators, a drive colon and NUL are refused before any path is resolved.
    if (name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':')) || name.contains(QChar(0)))
        return false;
    const QString parent = QDir::cleanPath(QFileInfo(projectsFolder).absoluteFilePath());
    const QString target = QDir::cleanPath(parent + QStringLiteral("/") + name);
    // After cleaning, the target's parent must be the projects folder itself, so the name can only
    // be one direct child.
    return QFileInfo(target).absolutePath() == parent;
}

}  // namespace

int messageEntryFor(CreateConfigurationStatus status)
{
    switch (status) {
    case CreateConfigurationStatus::Created: return 0;
    case CreateConfigurationStatus::EmptyName: return 107;
    case CreateConfigurationStatus::AlreadyExists: return 106;
    case CreateConfigurationStatus::Invalid: return 105;
    }
    // Reached only for a value outside the enum's four members.
    return 105;
}

QString configurationName(const QString& typed)
{
    return typed.trimmed();
}

CreateConfigurationStatus createConfiguration(const QString& projectsFolder, const QString& typed)
{
    const QString name = configurationName(typed);
    if (name.isEmpty())
        return CreateConfigurationStatus::EmptyName;
    if (!staysInsideProjects(projectsFolder, name))
        return CreateConfigurationStatus::Invalid;
    const QString folder = projectsFolder + QStringLiteral("/") + name;
    // Only an existing directory counts as AlreadyExists. A plain file of that name makes mkdir
    // fail, which returns Invalid.
    if (QFileInfo(folder).isDir())
        return CreateConfigurationStatus::AlreadyExists;
    if (!QDir().mkdir(folder))
        return CreateConfigurationStatus::Invalid;
    // A bin folder that cannot be created is not reported; the configuration still opens.
    QDir().mkpath(folder + QStringLiteral("/bin"));
    return CreateConfigurationStatus::Created;
}

QStringList listConfigurations(const QString& projectsFolder)
{
    // Hidden brings in dot-named folders too. The order comes from the case-insensitive sort that
    // follows, not from the file system.
    QStringList names = QDir(projectsFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    names.sort(Qt::CaseInsensitive);
    return names;
}

int preselectedConfiguration(const QStringList& names, const QString& openName)
{
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(openName, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    // With no match the first line is chosen. An open "plant" matches "Plant" because case is
    // ignored.
    return names.isEmpty() ? -1 : 0;
}

}  // namespace lumicor

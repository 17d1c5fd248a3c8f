/*
 * Decides where the program's data and language files live. A writable executable folder outside
 * an installed tree keeps them beside the executable. Otherwise the data go to the user's
 * application data folder, and the shipped languages are read from the installed share/lumicor or
 * from the executable's own folder.
 */
#include "core/app/DataFolders.h"

#include "core/common/FileLayer.h"
#include "core/common/LayerPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace lumicor {

QStringList DataFolders::languageFolders() const
{
    return languageFolderList(dataFolder + QStringLiteral("/LANGUAGE"), shippedLanguageFolder);
}

QStringList languageFolderList(const QString& userFolder, const QString& shippedFolder)
{
    QStringList folders{userFolder};
    // An empty shipped folder is left out, so a portable copy searches only its own LANGUAGE
    // folder.
    if (!shippedFolder.isEmpty())
        folders << shippedFolder;
    return folders;
}

namespace {

// share/lumicor of the installed tree the executable belongs to; empty when it is none.
QString installedShare(const QString& executableFolder)
{
    // For example, an executable in /usr/bin gives /usr/share/lumicor, but only when that
    // directory exists.
    const QString share = QDir::cleanPath(executableFolder + QStringLiteral("/../share/lumicor"));
    return QFileInfo(share).isDir() ? share : QString();
}

}  // namespace

DataFolders chooseDataFolders(const QString& executableFolder, bool executableFolderWritable,
                              const QString& userDataFolder)
{
    const QString installed = installedShare(executableFolder);
    // Write access is enough only when no installed tree is found.
    if (executableFolderWritable && installed.isEmpty())
        return {executableFolder, QString()};
    const QString shipped = installed.isEmpty() ? executableFolder : installed;
    return {userDataFolder, shipped + QStringLiteral("/LANGUAGE")};
}

DataFolders dataFoldersFor(const QString& executableFolder)
{
    // Tried only outside an installed tree: nothing is made in /usr/bin, even by root.
    const bool writable = installedShare(executableFolder).isEmpty() && files::takesNewFiles(layerPath(executableFolder));
    return chooseDataFolders(executableFolder, writable, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace lumicor

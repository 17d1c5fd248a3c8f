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
    if (!shippedFolder.isEmpty())
        folders << shippedFolder;
    return folders;
}

DataFolders chooseDataFolders(const QString& executableFolder, bool executableFolderWritable,
                              const QString& userDataFolder)
{
    const QString installedShare = QDir::cleanPath(executableFolder + QStringLiteral("/../share/lumicor"));
    const bool installed = QFileInfo(installedShare).isDir();
    if (executableFolderWritable && !installed)
        return {executableFolder, QString()};
    const QString shipped = installed ? installedShare : executableFolder;
    return {userDataFolder, shipped + QStringLiteral("/LANGUAGE")};
}

DataFolders dataFoldersFor(const QString& executableFolder)
{
    return chooseDataFolders(executableFolder, files::takesNewFiles(layerPath(executableFolder)),
                             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

}  // namespace lumicor

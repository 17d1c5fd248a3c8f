#pragma once

#include <QString>
#include <QStringList>

namespace lumicor {

// Where the program keeps its files.
struct DataFolders {
    QString dataFolder;             // MASTER, PROJECTS, LANGUAGE, PROFINET_Catalog and Lumicor.xml
    QString shippedLanguageFolder;  // read-only language files shipped with the program; empty when
                                    // they are those of dataFolder's LANGUAGE

    // Where language files are looked up (languageFolderList).
    QStringList languageFolders() const;
};

// The user's language folder first, so on equal names the user's file wins, then the shipped
// one when there is one.
QStringList languageFolderList(const QString& userFolder, const QString& shippedFolder);

// A build folder or a portable copy (a writable executable folder outside an installed tree)
// keeps everything beside the executable. Otherwise the data go to the user's own folder and
// the shipped languages are read where the program brought them: share/lumicor/LANGUAGE of
// an installed tree (bin/ beside share/lumicor/), else the executable's LANGUAGE. An installed
// tree never takes the data, even for a user allowed to write into it (root and /usr/bin).
DataFolders chooseDataFolders(const QString& executableFolder, bool executableFolderWritable,
                              const QString& userDataFolder);

// The rule on this machine: whether a file can be made in the executable folder (tried: under
// C:\Program Files the folder's access list forbids it, though no permission bit tells) and the
// user's application data location (~/.local/share/lumicor on Linux, %APPDATA%\lumicor
// on Windows).
DataFolders dataFoldersFor(const QString& executableFolder);

}  // namespace lumicor

#include "core/app/DataFolders.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Writability is the caller's to decide: as root every folder on a writable disk is writable,
// so the read-only cases come in through the rule's argument.
TEST(DataFolders, DataStayBesideAWritableProgramOutsideAnInstalledTree)
{
    QTemporaryDir root;
    const QString portable = root.filePath(QStringLiteral("portable"));
    const QString prefix = root.filePath(QStringLiteral("usr"));
    QDir(root.path()).mkpath(QStringLiteral("portable/LANGUAGE"));
    QDir(root.path()).mkpath(QStringLiteral("usr/bin"));
    QDir(root.path()).mkpath(QStringLiteral("usr/share/lumicor/LANGUAGE"));
    const QString user = root.filePath(QStringLiteral("home/.local/share/lumicor"));

    struct Case {
        const char* name;
        QString executableFolder;
        bool writable;
        QString dataFolder;
        QString shippedLanguageFolder;
    };
    const Case cases[] = {
        {"build folder or portable copy", portable, true, portable, QString()},
        {"read-only portable copy", portable, false, user, portable + QStringLiteral("/LANGUAGE")},
        {"installed tree, read-only", prefix + QStringLiteral("/bin"), false, user,
         prefix + QStringLiteral("/share/lumicor/LANGUAGE")},
        {"installed tree run by a user who may write in it", prefix + QStringLiteral("/bin"), true, user,
         prefix + QStringLiteral("/share/lumicor/LANGUAGE")},
    };
    for (const Case& c : cases) {
        const DataFolders folders = chooseDataFolders(c.executableFolder, c.writable, user);
        EXPECT_EQ(folders.dataFolder, c.dataFolder) << c.name;
        EXPECT_EQ(folders.shippedLanguageFolder, c.shippedLanguageFolder) << c.name;
        // Languages: the user's folder first, so his file wins on equal names, then the shipped one.
        QStringList languages{c.dataFolder + QStringLiteral("/LANGUAGE")};
        if (!c.shippedLanguageFolder.isEmpty())
            languages << c.shippedLanguageFolder;
        EXPECT_EQ(folders.languageFolders(), languages) << c.name;
    }
}

TEST(DataFolders, ThisMachineKeepsTheDataOfAWritableFolderBesideIt)
{
    QTemporaryDir folder;
    const DataFolders folders = dataFoldersFor(folder.path());
    EXPECT_EQ(folders.dataFolder, folder.path());
    EXPECT_TRUE(folders.shippedLanguageFolder.isEmpty());
}

}  // namespace
}  // namespace lumicor

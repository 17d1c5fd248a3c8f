/*
 * Tests how configuration folders are created and listed. A name is trimmed before use, and a
 * folder is created together with its bin subfolder. Empty or path-like names are refused before
 * anything is made. Each status maps to a message entry. Listing returns folders only, sorted
 * without regard to case.
 */
#include "core/app/Configurations.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(Configurations, CreatesTheFolderWithItsBinFolderUnderTheTrimmedName)
{
    QTemporaryDir dir;
    EXPECT_EQ(configurationName(QStringLiteral(" Plant 7\t")), QStringLiteral("Plant 7"));
    EXPECT_EQ(createConfiguration(dir.path(), QStringLiteral(" Plant 7\t")), CreateConfigurationStatus::Created);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Plant 7/bin"))).isDir());
    // "Plant 7 " trims to the name created just before, so it is reported as a duplicate.
    EXPECT_EQ(createConfiguration(dir.path(), QStringLiteral("Plant 7 ")), CreateConfigurationStatus::AlreadyExists);
    // A name of spaces only trims to empty.
    EXPECT_EQ(createConfiguration(dir.path(), QStringLiteral("   ")), CreateConfigurationStatus::EmptyName);
}

TEST(Configurations, RefusesNamesBeforeCreatingAnything)
{
    QTemporaryDir dir;
    const QString projects = dir.filePath(QStringLiteral("PROJECTS"));
    QDir().mkdir(projects);
    // Every case would leave the projects folder or break the name into a path: dot names,
    // separators of either kind, or a drive prefix.
    const std::pair<QString, CreateConfigurationStatus> cases[] = {
        {QString(), CreateConfigurationStatus::EmptyName},
        {QStringLiteral("."), CreateConfigurationStatus::Invalid},
        {QStringLiteral(".."), CreateConfigurationStatus::Invalid},
        {QStringLiteral("../escape"), CreateConfigurationStatus::Invalid},
        {QStringLiteral("a/b"), CreateConfigurationStatus::Invalid},
        {QStringLiteral("a\\b"), CreateConfigurationStatus::Invalid},
        {QStringLiteral("C:evil"), CreateConfigurationStatus::Invalid},
    };
    for (const auto& [name, status] : cases) {
        EXPECT_EQ(createConfiguration(projects, name), status) << name.toStdString();
        // Every refused status except EmptyName shares message entry 105.
        EXPECT_EQ(messageEntryFor(status), status == CreateConfigurationStatus::EmptyName ? 107 : 105);
    }
    // Refused names leave no trace, neither inside the projects folder nor next to it, where
    // "../escape" would have landed.
    EXPECT_TRUE(QDir(projects).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_FALSE(QFileInfo(dir.filePath(QStringLiteral("escape"))).exists());
    EXPECT_EQ(messageEntryFor(CreateConfigurationStatus::AlreadyExists), 106);
}

TEST(Configurations, ListsFoldersOnlyAndPreselectsIgnoringCase)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("Alpha"));
    QDir(dir.path()).mkdir(QStringLiteral("Beta"));
    QFile file(dir.filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QDir(dir.path()).mkdir(QStringLiteral("alpha 2"));
    QDir(dir.path()).mkdir(QStringLiteral("ZETA"));
    QDir(dir.path()).mkdir(QStringLiteral("_b"));
    const QStringList names = listConfigurations(dir.path());
    // The plain file is left out. "_b" sorts before the letters in this case-insensitive order.
    EXPECT_EQ(names, (QStringList{"_b", "Alpha", "alpha 2", "Beta", "ZETA"})) << "by name, ignoring case";
    EXPECT_EQ(preselectedConfiguration(names, QStringLiteral("bEtA")), 3);
    // An unknown name falls back to the first entry, index 0; only an empty list gives -1.
    EXPECT_EQ(preselectedConfiguration(names, QStringLiteral("Gamma")), 0);
    EXPECT_EQ(preselectedConfiguration({}, QStringLiteral("Alpha")), -1);
}

}  // namespace
}  // namespace lumicor

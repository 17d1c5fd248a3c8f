#include "core/app/Configurations.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(Configurations, CreatesTheFolderWithItsBinFolderAsTyped)
{
    QTemporaryDir dir;
    EXPECT_EQ(createConfiguration(dir.path(), QStringLiteral(" Plant")), CreateConfigurationStatus::Created);
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral(" Plant/bin"))).isDir());
    EXPECT_EQ(createConfiguration(dir.path(), QStringLiteral(" Plant")), CreateConfigurationStatus::AlreadyExists);
}

TEST(Configurations, RefusesNamesBeforeCreatingAnything)
{
    QTemporaryDir dir;
    const QString projects = dir.filePath(QStringLiteral("PROJECTS"));
    QDir().mkdir(projects);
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
        EXPECT_EQ(messageEntryFor(status), status == CreateConfigurationStatus::EmptyName ? 107 : 105);
    }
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
    QStringList names = listConfigurations(dir.path());
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta")}));
    EXPECT_EQ(preselectedConfiguration(names, QStringLiteral("bEtA")), 1);
    EXPECT_EQ(preselectedConfiguration(names, QStringLiteral("Gamma")), 0);
    EXPECT_EQ(preselectedConfiguration({}, QStringLiteral("Alpha")), -1);
}

}  // namespace
}  // namespace lumicor

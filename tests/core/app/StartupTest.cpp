#include "core/app/Startup.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::writeFile;

bool isDir(const QString& path)
{
    return QFileInfo(path).isDir();
}

TEST(Startup, FirstStartCreatesTheFoldersAndOpensNothing)
{
    QTemporaryDir dir;
    AppState state;
    Catalogue catalogue;
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("MASTER"))));
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("PROJECTS"))));
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("LANGUAGE"))));
    EXPECT_FALSE(isDir(dir.filePath(QStringLiteral("PROFINET_Catalog"))));
    EXPECT_TRUE(state.profinetCatalogFolder.isEmpty());
    EXPECT_FALSE(state.configurationOpen());
    EXPECT_EQ(state.settings.languageName, QStringLiteral("English"));
    EXPECT_EQ(state.variant.configuratorCode, QStringLiteral("CF52M09"));
    EXPECT_EQ(state.files.parGen, QStringLiteral("/ParGen.xml"));
    EXPECT_TRUE(state.readBack);
}

TEST(Startup, Variant27AlsoCreatesTheProfinetCatalogue)
{
    QTemporaryDir dir;
    AppState state;
    Catalogue catalogue;
    startApplication(state, catalogue, dir.path(), 27);
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("PROFINET_Catalog"))));
    EXPECT_EQ(state.profinetCatalogFolder, dir.filePath(QStringLiteral("PROFINET_Catalog")));
}

TEST(Startup, ReopensTheRememberedConfigurationOnlyWhenItsFolderExists)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("PROJECTS/Plant"));
    writeFile(dir.filePath(QStringLiteral("Lumicor.xml")),
              "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
    AppState state;
    Catalogue catalogue;
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_EQ(state.projectFolder, dir.filePath(QStringLiteral("PROJECTS/Plant")));
    EXPECT_EQ(state.files.bacnetSlave, dir.filePath(QStringLiteral("PROJECTS/Plant/BACnet_Slave.xml")));
    EXPECT_EQ(state.files.profinetNetwork, dir.filePath(QStringLiteral("PROJECTS/Plant/PROFINET_Master_Network.xml")));

    writeFile(dir.filePath(QStringLiteral("Lumicor.xml")),
              "<Conf_Settings><lastproj><projectname>Gone</projectname></lastproj></Conf_Settings>");
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_FALSE(state.configurationOpen());
    EXPECT_TRUE(state.settings.projectName.isEmpty());
}

TEST(Startup, UnknownLanguageFallsBackToEnglish)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("Lumicor.xml")),
              "<Conf_Settings><lastlang><language>Klingon</language></lastlang></Conf_Settings>");
    QDir(dir.path()).mkpath(QStringLiteral("LANGUAGE"));
    writeFile(dir.filePath(QStringLiteral("LANGUAGE/English.lng")), "STR0 = Start here\r\n");
    AppState state;
    Catalogue catalogue;
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_EQ(state.settings.languageName, QStringLiteral("English"));
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Start here"));
}

}  // namespace
}  // namespace lumicor

/*
 * Checks startApplication against real temporary folders. Each test builds an AppState and a
 * Catalogue, feeds in settings by writing Lumicor.xml (and texts by writing .lng files) before the
 * call, calls startApplication with a root path or a DataFolders, and then inspects the folders on
 * disk and the fields left in the state and catalogue. The InstalledProgram fixture keeps the
 * program's bin folder, the shipped language folder and a user data folder that does not exist yet
 * apart, so the tests can tell where each thing is read and where it is written.
 */
#include "core/app/Startup.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::writeFile;

// QFileInfo::isDir is false for a missing path and for a plain file alike, so a false result does
// not tell the two apart.
bool isDir(const QString& path)
{
    return QFileInfo(path).isDir();
}

TEST(Startup, FirstStartCreatesTheFoldersAndOpensNothing)
{
    QTemporaryDir dir;
    AppState state;
    Catalogue catalogue;
    // The temporary folder is empty and holds no Lumicor.xml, so every value checked below is what
    // startApplication sets with no settings file at all.
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("MASTER"))));
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("PROJECTS"))));
    EXPECT_TRUE(isDir(dir.filePath(QStringLiteral("LANGUAGE"))));
    // The PROFINET catalogue folder is not made for variant 9; the next test shows that variant 27
    // makes it.
    EXPECT_FALSE(isDir(dir.filePath(QStringLiteral("PROFINET_Catalog"))));
    EXPECT_TRUE(state.profinetCatalogFolder.isEmpty());
    EXPECT_FALSE(state.configurationOpen());
    EXPECT_EQ(state.settings.languageName, QStringLiteral("English"));
    EXPECT_EQ(state.variant.configuratorCode, QStringLiteral("CF52M09"));
    // With no project open the expected ParGen path is the file name after a bare slash, with no
    // folder in front of it.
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
    // The folder is made first, so the remembered project name "Plant" names a folder that exists.
    QDir(dir.path()).mkpath(QStringLiteral("PROJECTS/Plant"));
    writeFile(dir.filePath(QStringLiteral("Lumicor.xml")),
              "<Conf_Settings><lastproj><projectname>Plant</projectname></lastproj></Conf_Settings>");
    AppState state;
    Catalogue catalogue;
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_EQ(state.projectFolder, dir.filePath(QStringLiteral("PROJECTS/Plant")));
    // Each project file path is the project folder plus the file's fixed name, for example
    // PROJECTS/Plant plus /BACnet_Slave.xml.
    EXPECT_EQ(state.files.bacnetSlave, dir.filePath(QStringLiteral("PROJECTS/Plant/BACnet_Slave.xml")));
    EXPECT_EQ(state.files.profinetNetwork, dir.filePath(QStringLiteral("PROJECTS/Plant/PROFINET_Master_Network.xml")));

    writeFile(dir.filePath(QStringLiteral("Lumicor.xml")),
              "<Conf_Settings><lastproj><projectname>Gone</projectname></lastproj></Conf_Settings>");
    // The same state is reused. PROJECTS/Gone was never made, so this second start must close the
    // configuration and clear the name rather than keep Plant from the first start.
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
    // The line "STR0 = Start here" with its CRLF ending is expected to become catalogue entry 0
    // holding only the text after " = ".
    writeFile(dir.filePath(QStringLiteral("LANGUAGE/English.lng")), "STR0 = Start here\r\n");
    AppState state;
    Catalogue catalogue;
    // No LANGUAGE/Klingon.lng exists, so the remembered language cannot be loaded and English is
    // expected in its place.
    startApplication(state, catalogue, dir.path(), 9);
    EXPECT_EQ(state.settings.languageName, QStringLiteral("English"));
    EXPECT_EQ(catalogue.text(0), QStringLiteral("Start here"));
}

// An installed program: bin/ beside share/lumicor/ with the shipped languages, and a user
// whose data folder does not exist yet.
struct InstalledProgram {
    // root is declared before the three paths because members are initialized in declaration
    // order, and each path calls root.filePath.
    QTemporaryDir root;
    QString bin = root.filePath(QStringLiteral("usr/bin"));
    QString shipped = root.filePath(QStringLiteral("usr/share/lumicor/LANGUAGE"));
    // Nothing here makes this folder; startApplication is expected to create it.
    QString user = root.filePath(QStringLiteral("home/.local/share/lumicor"));

    InstalledProgram()
    {
        QDir().mkpath(bin);
        // Italiano ships two entries and Deutsch only entry 0, which lets the case table below see
        // where a missing entry 1 comes from.
        writeFile(shipped + QStringLiteral("/Italiano.lng"), "STR0 = Inizio\r\nSTR1 = Passo 1\r\n");
        writeFile(shipped + QStringLiteral("/Deutsch.lng"), "STR0 = Anfang\r\n");
    }
    // Each call hands chooseDataFolders the same bin and user paths, so every test sees the same
    // folders.
    DataFolders folders() const { return chooseDataFolders(bin, false, user); }
};

TEST(Startup, AnInstalledProgramKeepsItsFoldersInTheUsersDataFolder)
{
    InstalledProgram program;
    AppState state;
    Catalogue catalogue;
    // Variant 27 is used so that the PROFINET_Catalog folder is also expected in the user folder.
    startApplication(state, catalogue, program.folders(), 27);
    for (const char* folder : {"MASTER", "PROJECTS", "LANGUAGE", "PROFINET_Catalog"})
        EXPECT_TRUE(isDir(program.user + QStringLiteral("/") + QLatin1String(folder))) << folder;
    EXPECT_EQ(state.profinetCatalogFolder, program.user + QStringLiteral("/PROFINET_Catalog"));
    EXPECT_EQ(state.settingsFilePath(), program.user + QStringLiteral("/Lumicor.xml"));
    // The bin folder stays empty, so nothing was written beside the program.
    EXPECT_TRUE(QDir(program.bin).isEmpty());
}

TEST(Startup, LanguagesComeFromTheUsersAndTheShippedFoldersTheUsersFileWinning)
{
    InstalledProgram program;
    // The user's Italiano file has only entry 0 and shadows the shipped Italiano file, which has
    // entries 0 and 1.
    writeFile(program.user + QStringLiteral("/LANGUAGE/Italiano.lng"), "STR0 = Il mio inizio\r\n");
    struct Case {
        const char* language;
        const char* entry0;
        const char* entry1;
    };
    // Both cases expect "Step 1" for entry 1 and not the shipped "Passo 1", so an entry missing
    // from the chosen file is not filled from the other folder's file of the same name.
    const Case cases[] = {
        {"Italiano", "Il mio inizio", "Step 1"},  // the user's file alone, not merged with the shipped one
        {"Deutsch", "Anfang", "Step 1"},          // shipped only
    };
    for (const Case& c : cases) {
        // The settings file is rewritten for each case, and a fresh state and catalogue are built,
        // so no texts carry over from the previous language.
        writeFile(program.user + QStringLiteral("/Lumicor.xml"),
                  QByteArray("<Conf_Settings><lastlang><language>") + c.language
                      + "</language></lastlang></Conf_Settings>");
        AppState state;
        Catalogue catalogue;
        startApplication(state, catalogue, program.folders(), 9);
        EXPECT_EQ(state.settings.languageName, QLatin1String(c.language));
        EXPECT_EQ(catalogue.text(0), QString::fromUtf8(c.entry0)) << c.language;
        EXPECT_EQ(catalogue.text(1), QString::fromUtf8(c.entry1)) << c.language;
    }
}

}  // namespace
}  // namespace lumicor

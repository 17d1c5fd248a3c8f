/*
 * Tests how application settings are read from and written to the XML settings file. A missing or
 * malformed file gives the defaults. Writing produces an exact indented layout that reads back to
 * the same values. Each value is read on its own, and a flag counts as set only when its text is
 * exactly "1".
 */
#include "core/app/AppSettingsFile.h"
#include "core/app/Startup.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::readFile;
using testing::writeFile;

// Defaults when the file is missing: no project, the fixed device address, English, and every flag
// off.
TEST(AppSettingsFile, MissingFileGivesDefaults)
{
    QTemporaryDir dir;
    const AppSettings settings = readAppSettings(dir.filePath(QStringLiteral("Lumicor.xml")));
    EXPECT_TRUE(settings.projectName.isEmpty());
    EXPECT_EQ(settings.lastDeviceAddress, QStringLiteral("192.168.2.205"));
    EXPECT_EQ(settings.languageName, QStringLiteral("English"));
    EXPECT_FALSE(settings.enableInternet || settings.enableUpdate || settings.enableJumpFieldTables
                 || settings.doubleClickAutoSize);
}

TEST(AppSettingsFile, WritesTheCompleteDocumentAndReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumicor.xml"));
    AppSettings settings;
    settings.projectName = QStringLiteral(" Plant A");
    settings.lastDeviceAddress = QStringLiteral("10.0.0.7");
    settings.languageName = QStringLiteral("Italiano");
    settings.enableUpdate = true;
    settings.doubleClickAutoSize = true;
    settings.edeStandardLayout = true;
    ASSERT_TRUE(writeAppSettings(path, settings));
    // The expected output is compared byte for byte: two-space indent, each group in a fixed
    // order, and flags written as 0 or 1.
    EXPECT_EQ(readFile(path),
              QByteArray("<Conf_Settings>\n"
                         "  <lastproj>\n    <projectname> Plant A</projectname>\n  </lastproj>\n"
                         "  <lastipadd>\n    <ipaddress>10.0.0.7</ipaddress>\n  </lastipadd>\n"
                         "  <lastlang>\n    <language>Italiano</language>\n  </lastlang>\n"
                         "  <lastinternet>\n    <enable_internet>0</enable_internet>\n"
                         "    <enable_update>1</enable_update>\n"
                         "    <enable_jump_field_tables>0</enable_jump_field_tables>\n"
                         "    <Double_Click_Auto_Size>1</Double_Click_Auto_Size>\n"
                         "    <ede_standard_layout>1</ede_standard_layout>\n  </lastinternet>\n"
                         "</Conf_Settings>\n"));
    const AppSettings back = readAppSettings(path);
    // The leading space in " Plant A" survives the round trip, so project names are not trimmed on
    // either side.
    EXPECT_EQ(back.projectName, settings.projectName);
    EXPECT_EQ(back.lastDeviceAddress, settings.lastDeviceAddress);
    EXPECT_EQ(back.languageName, settings.languageName);
    EXPECT_TRUE(back.enableUpdate && back.doubleClickAutoSize && back.edeStandardLayout);
    EXPECT_FALSE(back.enableInternet || back.enableJumpFieldTables);
}

TEST(AppSettingsFile, EachValueIsReadOnItsOwn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumicor.xml"));
    // No lastinternet group; flags written loosely elsewhere must not count.
    writeFile(path, "<?xml version=\"1.0\"?><!-- kept by hand --><Conf_Settings>"
                    "<lastlang><language>Deutsch</language></lastlang>"
                    "<lastproj><projectname>P1</projectname></lastproj></Conf_Settings>");
    AppSettings settings = readAppSettings(path);
    EXPECT_EQ(settings.projectName, QStringLiteral("P1"));
    EXPECT_EQ(settings.languageName, QStringLiteral("Deutsch"));
    EXPECT_EQ(settings.lastDeviceAddress, QStringLiteral("192.168.2.205"));
    EXPECT_FALSE(settings.enableInternet);

    // The text must be exactly "1": neither "true" nor " 1" with a leading space counts, so flag
    // text is not trimmed.
    const std::pair<const char*, bool> flags[] = {{"1", true}, {"true", false}, {" 1", false}, {"0", false}};
    for (const auto& [text, expected] : flags) {
        writeFile(path, QByteArray("<Conf_Settings><lastinternet><enable_internet>") + text
                            + "</enable_internet><enable_update>1</enable_update></lastinternet></Conf_Settings>");
        settings = readAppSettings(path);
        EXPECT_EQ(settings.enableInternet, expected) << text;
        EXPECT_TRUE(settings.enableUpdate);
        EXPECT_FALSE(settings.edeStandardLayout) << "a file from before the layout choice: classic";
        // With enable_update set to 1 in every case, the update timer follows enable_internet
        // alone here.
        EXPECT_EQ(updateTimerEnabled(settings), expected) << text;
    }
}

TEST(AppSettingsFile, NotWellFormedFileGivesDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Lumicor.xml"));
    // The document breaks off without closing tags, so even the project name before the break is
    // dropped.
    writeFile(path, "<Conf_Settings><lastproj><projectname>P1</projectname>");
    EXPECT_TRUE(readAppSettings(path).projectName.isEmpty());
}

}  // namespace
}  // namespace lumicor

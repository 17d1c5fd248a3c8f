/*
 * Exercises the PROFINET device catalog dialog over the folder the fixture loads into root: the
 * tree, selection, the search filter, the details label, adding a GSDML file and the report of
 * files that failed to load. Tests that add files clear root and reload it from catalogDir before
 * opening so the new entries appear.
 */
#include "ui/profinet/ProfinetWindowFixture.h"

#include "core/profinet/catalogue/CatalogTestFiles.h"

namespace lumicor {
namespace {

using namespace testing;

struct CatalogWindow : ProfinetWindowFixture {
    // Lists every tree item in iteration order, each indented two spaces per ancestor.
    QStringList shownTree()
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(catalog.TW_Catalog); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
                ++depth;
            // A device under category, vendor and family has depth 3, giving six spaces as in the
            // Gateway head line below.
            lines << QString(2 * depth, ' ') + (*it)->text(0);
        }
        return lines;
    }
};

TEST_F(CatalogWindow, ShowsTheTreeAndSelectsOnlyDeviceNodes)
{
    open(catalog);
    EXPECT_EQ(catalog.windowTitle(), "PROFINET Devices Catalog");
    EXPECT_EQ(catalog.Btn_AddDevice->text(), "Add Device");
    EXPECT_FALSE(catalog.L_Problems->isVisible());
    ASSERT_NE(catalogItem(catalog, "Net head (GSDML-net.xml)"), nullptr);
    // Device items carry a different icon from the top-level items.
    EXPECT_NE(catalogItem(catalog, "Net head")->icon(0).cacheKey(),
              catalog.TW_Catalog->topLevelItem(0)->icon(0).cacheKey());

    // A top-level item is not a device, so nothing is selected.
    clickItem(catalog.TW_Catalog, catalog.TW_Catalog->topLevelItem(0));
    EXPECT_EQ(catalog.selection().Selected_GSDML, nullptr);
    clickItem(catalog.TW_Catalog, catalogItem(catalog, "Other head"));
    ASSERT_NE(catalog.selection().Selected_GSDML, nullptr);
    EXPECT_EQ(catalog.selection().Selected_GSDML->fileName, "GSDML-net.xml");
    EXPECT_EQ(catalog.selection().Selected_Device, "Other head");

    // The keyboard: arrows move the selection, Enter takes it.
    catalog.TW_Catalog->setFocus();
    // Up from Other head lands on Net head, the device just above it.
    QTest::keyClick(catalog.TW_Catalog, Qt::Key_Up);
    EXPECT_EQ(catalog.selection().Selected_Device, "Net head");
    QTest::keyClick(catalog.TW_Catalog, Qt::Key_Return);
    EXPECT_EQ(catalog.result(), QDialog::Accepted);

    // Each show starts without a selection.
    catalog.hide();
    open(catalog);
    EXPECT_EQ(catalog.selection().Selected_GSDML, nullptr);
}

TEST_F(CatalogWindow, SearchFiltersAsYouTypeAndDetailsShowTheSelectedDevice)
{
    TestDevice bolt;
    bolt.vendor = "Bolt";
    bolt.accessPoints = {{"DapName", {}, {}, "BOLT-7"}};
    writeCatalogFile(catalogDir.path(), "GSDML-bolt.xml", bolt);
    // Cleared so reloading the folder does not add its entries twice.
    root = {};
    profinet::loadCatalogFolder(root, catalogDir.path());
    open(catalog);
    EXPECT_EQ(catalog.E_Search->placeholderText(), "Search by name, vendor, family, order number or file");
    const int everything = shownTree().size();

    catalog.E_Search->setFocus();
    // Only the order number BOLT-7 contains bolt-, so the match ignores case and leaves just that
    // device and its ancestors.
    QTest::keyClicks(catalog.E_Search, "bolt-");
    EXPECT_EQ(shownTree(), QStringList({"I/O", "  Bolt", "    Acme IO", "      Gateway head (GSDML-bolt.xml)"}));
    clickItem(catalog.TW_Catalog, catalogItem(catalog, "Gateway head"));
    ASSERT_NE(catalog.selection().Selected_GSDML, nullptr);
    EXPECT_EQ(catalog.selection().Selected_GSDML->fileName, "GSDML-bolt.xml");
    const QString details = catalog.L_Details->text();
    for (const char* shown : {"Vendor", "Bolt", "Order Number", "BOLT-7", "Access Point ID", "DAP1", "GSDML-bolt.xml"})
        EXPECT_TRUE(details.contains(QLatin1String(shown))) << shown << " in " << details.toStdString();

    // Typing on empties the selection and the details; clearing the text shows everything.
    QTest::keyClicks(catalog.E_Search, "x");
    EXPECT_TRUE(shownTree().isEmpty());
    EXPECT_EQ(catalog.selection().Selected_GSDML, nullptr);
    EXPECT_TRUE(catalog.L_Details->text().isEmpty());
    catalog.E_Search->clear();
    EXPECT_EQ(shownTree().size(), everything);
}

TEST_F(CatalogWindow, AddDeviceCopiesTheFileAskingBeforeAnOverwrite)
{
    QTemporaryDir elsewhere;
    TestDevice other;
    other.vendor = "Bolt";
    writeCatalogFile(elsewhere.path(), "GSDML-bolt.xml", other);
    open(catalog);
    // Replaces the file chooser so no dialog opens.
    catalog.chooseGsdmlFile = [&] { return elsewhere.path() + "/GSDML-bolt.xml"; };
    QTest::mouseClick(catalog.Btn_AddDevice, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    // The chosen file is copied into the catalog folder and appears in the tree.
    EXPECT_TRUE(QFile::exists(catalogDir.path() + "/GSDML-bolt.xml"));
    EXPECT_TRUE(shownTree().contains("  Bolt"));

    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(catalog.Btn_AddDevice, Qt::LeftButton);
    // Adding the same file again asks before overwriting, and No keeps the file.
    EXPECT_EQ(boxes.texts(), QStringList{"File already present in Catalog. Do you wanto to overwrite?"});

    // An empty path acts as a cancel: no further message appears.
    catalog.chooseGsdmlFile = [] { return QString(); };
    QTest::mouseClick(catalog.Btn_AddDevice, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST_F(CatalogWindow, FilesThatCouldNotBeReadAreCountedAndListed)
{
    // A truncated profile that fails to load.
    writeFile(catalogDir.path() + "/GSDML-broken.xml", "<ISO15745Profile>");
    root = {};
    profinet::loadCatalogFolder(root, catalogDir.path());
    open(catalog);
    ASSERT_TRUE(catalog.L_Problems->isVisible());
    EXPECT_TRUE(catalog.L_Problems->text().contains("1 file(s) of the catalogue could not be read."));
    emit catalog.L_Problems->linkActivated("problems");
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The list gives each file's name followed by its reason.
    EXPECT_TRUE(boxes.lastText().startsWith("These files of the catalogue could not be read:\nGSDML-broken.xml: "));
}

}  // namespace
}  // namespace lumicor

/*
 * Exercises addDeviceToCatalog against a catalogue folder that SetUp fills with one file and loads
 * into a TCat_Root. Each test writes a GSDML file into a second temporary folder and calls add
 * with its path. It then checks the returned result, the boxes the fake recorded, the bytes on
 * disk and the rendered display tree. FakeMessageBoxes returns whatever answer answerNext queued,
 * so one test can drive the overwrite question both ways.
 */
#include "CatalogTestFiles.h"

#include "core/profinet/catalogue/CatalogAddDevice.h"
#include "core/profinet/catalogue/CatalogLoad.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using namespace profinet;
using testing::FakeMessageBoxes;
using testing::TestDevice;

// Compared character by character against the recorded box text.
const QString overwriteQuestion = QStringLiteral("File already present in Catalog. Do you wanto to overwrite?");

// Keeps the default single access point and replaces only its name text, so two files differ just
// in the shown device name.
TestDevice namedDevice(const QString& name)
{
    TestDevice device;
    device.texts = {{"DapName", name}};
    return device;
}

// A catalogue folder with one filed file, and a folder the user picks files from.
class AddDevice : public ::testing::Test {
protected:
    void SetUp() override
    {
        testing::writeCatalogFile(catalogFolder(), "GSDML-head.xml", namedDevice("Old head"));
        // After this load the tree is the four lines I/O, Acme, Acme IO and Old head, the count
        // the failure tests check stays unchanged.
        loadCatalogFolder(root, catalogFolder());
    }

    QString catalogFolder() const { return catalog.path(); }
    // All calls share one root, folder, fake and text catalogue, so successive adds in one test
    // build on each other.
    AddDeviceResult add(const QString& chosenPath) { return addDeviceToCatalog(root, catalogFolder(), chosenPath, boxes, texts); }
    // Rebuilds the display from root on every call, so it reflects the latest add.
    QStringList shown() const { return testing::renderedTree(Show_Catalog(root)); }

    QTemporaryDir catalog;
    QTemporaryDir picked;
    TCat_Root root;
    FakeMessageBoxes boxes;
    Catalogue texts;
};

TEST_F(AddDevice, NewFileIsCopiedAndFiled)
{
    testing::writeCatalogFile(picked.path(), "GSDML-new.xml", namedDevice("New head"));

    // A name not yet in the catalogue is copied without asking anything.
    EXPECT_EQ(add(picked.filePath("GSDML-new.xml")), AddDeviceResult::Added);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(testing::readFile(catalog.filePath("GSDML-new.xml")), testing::readFile(picked.filePath("GSDML-new.xml")));
    // The new device is filed after the old one, under the same family path.
    EXPECT_EQ(shown(), QStringList({"0 I/O", "  0 Acme", "    0 Acme IO", "      1 Old head (GSDML-head.xml)",
                                    "      1 New head (GSDML-new.xml)"}));
    // Path {0, 0, 0, 1} is the second device under Acme IO. Its path being the catalogue folder
    // with a trailing slash shows the copy, not the picked file, was filed.
    const CatalogSelection selection = TW_CatalogClick(Show_Catalog(root), {0, 0, 0, 1});
    EXPECT_EQ(selection.Selected_GSDML->path, catalogFolder() + "/");
}

TEST_F(AddDevice, FileAlreadyFiledIsReplacedAfterYes)
{
    testing::writeCatalogFile(picked.path(), "GSDML-head.xml", namedDevice("New head"));
    // Taken before the replacement so the end of the test can see what it still refers to.
    const CatalogSelection before = TW_CatalogClick(Show_Catalog(root), {0, 0, 0, 0});

    // Answering No leaves the filed file with its old content and yields NotAdded.
    boxes.answerNext(MessageAnswer::No);
    EXPECT_EQ(add(picked.filePath("GSDML-head.xml")), AddDeviceResult::NotAdded);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[0].text, overwriteQuestion);
    EXPECT_TRUE(testing::readFile(catalog.filePath("GSDML-head.xml")).contains("Old head"));

    // Answering Yes overwrites the file, and the tree then holds one device with the new name
    // instead of two.
    boxes.answerNext(MessageAnswer::Yes);
    EXPECT_EQ(add(picked.filePath("GSDML-head.xml")), AddDeviceResult::Replaced);
    EXPECT_TRUE(testing::readFile(catalog.filePath("GSDML-head.xml")).contains("New head"));
    EXPECT_EQ(shown(), QStringList({"0 I/O", "  0 Acme", "    0 Acme IO", "      1 New head (GSDML-head.xml)"}));
    // A selection taken before keeps the entry it was taken from.
    EXPECT_EQ(before.Selected_Device, "Old head");
    // The access point reached through the old selection still carries the old name as well.
    EXPECT_EQ(before.accessPoint->name, "Old head");
    EXPECT_EQ(before.Selected_GSDML->accessPoints.size(), 1u);
}

TEST_F(AddDevice, UndecodableFileIsReportedAndNotCopied)
{
    // The profile header is present but ProfileBody is not, so decoding fails.
    testing::writeFile(picked.filePath("GSDML-broken.xml"), "<ISO15745Profile><ProfileHeader/></ISO15745Profile>");

    EXPECT_EQ(add(picked.filePath("GSDML-broken.xml")), AddDeviceResult::NotAdded);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    // The box text is catalogue text 2208, the file name, a newline, then the decoder's reason
    // prefixed with the element path.
    EXPECT_EQ(boxes.shown[0].text, texts.text(2208) + "GSDML-broken.xml\n/ISO15745Profile: required element \"ProfileBody\" is missing")
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error!! The GSDML File cannot be added to the Catalog: "));
    // Nothing is copied, and the tree keeps its four lines.
    EXPECT_FALSE(QFile::exists(catalog.filePath("GSDML-broken.xml")));
    EXPECT_EQ(shown().size(), 4);
}

TEST_F(AddDevice, FileOfTheCatalogueFolderIsReadAgainWithoutQuestion)
{
    // A lone "<" is not well-formed, so the reload below records exactly one problem for it.
    testing::writeFile(catalog.filePath("GSDML-late.xml"), "<");
    // Reset so the reload starts from an empty catalogue rather than adding to SetUp's.
    root = TCat_Root{};
    loadCatalogFolder(root, catalogFolder());
    ASSERT_EQ(root.problems.size(), 1u);
    // Rewritten in place with a valid document, then picked from the catalogue folder itself.
    testing::writeCatalogFile(catalogFolder(), "GSDML-late.xml", namedDevice("Late head"));

    EXPECT_EQ(add(catalog.filePath("GSDML-late.xml")), AddDeviceResult::Added);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(testing::readFile(catalog.filePath("GSDML-late.xml")).contains("Late head"));
    // Adding the file removes the problem the earlier load recorded for it.
    EXPECT_TRUE(root.problems.empty());
    EXPECT_EQ(shown().last(), "      1 Late head (GSDML-late.xml)");
}

TEST_F(AddDevice, CancelledDialogOrFailedCopyChangesNothing)
{
    // An empty path, as a cancelled file dialog gives, returns NotAdded and shows no box.
    EXPECT_EQ(add(QString()), AddDeviceResult::NotAdded);
    EXPECT_TRUE(boxes.shown.empty());

    testing::writeCatalogFile(picked.path(), "GSDML-new.xml", namedDevice("New head"));
    // The destination folder does not exist, so the copy fails. The box uses the same prefix and
    // file name as a decode failure.
    const AddDeviceResult result =
        addDeviceToCatalog(root, catalog.filePath("missing-folder"), picked.filePath("GSDML-new.xml"), boxes, texts);
    EXPECT_EQ(result, AddDeviceResult::NotAdded);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(texts.text(2208) + "GSDML-new.xml\n"));
    EXPECT_EQ(shown().size(), 4);
}

}  // namespace
}  // namespace lumicor

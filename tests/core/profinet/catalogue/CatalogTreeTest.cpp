/*
 * Checks how TCat_Root files decoded device descriptions under main family, vendor and product
 * family. Each test makes models with model or modelInFolder, files them with AddGSDML or
 * fileReplacing, and compares the whole tree as levels flattens it, one line per product family.
 * model decodes from memory, while modelInFolder writes the file to a folder and decodes it from
 * there. The last test shows that a same-named model from memory is kept apart from the file in
 * the folder.
 */
#include "CatalogTestFiles.h"

#include "core/profinet/catalogue/CatalogTree.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using profinet::SharedCatalogFile;
using profinet::TCat_Root;
using testing::TestDevice;

// Decodes the generated description of device from memory under fileName. EXPECT_TRUE is used
// rather than ASSERT_TRUE because GoogleTest's fatal assertions only work in functions returning
// void, so a failed decode is reported and a model is still returned.
SharedCatalogFile model(const QString& fileName, const TestDevice& device)
{
    gsdml::TGSDML decoded;
    EXPECT_TRUE(decoded.Decode_GSDML_Buffer(testing::catalogGsdml(device), fileName)) << fileName.toStdString();
    return profinet::catalogFileOf(decoded);
}

// The model of device written to folder/fileName, decoded from there as the catalogue does.
SharedCatalogFile modelInFolder(const QString& folder, const QString& fileName, const TestDevice& device)
{
    testing::writeCatalogFile(folder, fileName, device);
    gsdml::TGSDML decoded;
    EXPECT_TRUE(decoded.Decode_GSDML(folder + QLatin1Char('/'), fileName));
    return profinet::catalogFileOf(decoded);
}

// A test device with the three keys the tree files it under; every other field keeps TestDevice's
// default.
TestDevice device(const QString& mainFamily, const QString& vendor, const QString& productFamily)
{
    TestDevice result;
    result.mainFamily = mainFamily;
    result.vendor = vendor;
    result.productFamily = productFamily;
    return result;
}

// "main family / vendor / product family: file, file" per product family, in list order.
QStringList levels(const TCat_Root& root)
{
    QStringList lines;
    for (const auto& mainFamily : root.MainFamily_List) {
        for (const auto& vendor : mainFamily.Vendor_List) {
            for (const auto& family : vendor.ProductFamily_List) {
                QStringList files;
                // Files come out in GSDML_List order, so the expected lines also check where an
                // entry was added or replaced.
                for (const auto& file : family.GSDML_List)
                    files << file.GSDML->fileName;
                lines << mainFamily.FMainFamily + " / " + vendor.FVendor + " / " + family.FProductFamily + ": "
                             + files.join(QStringLiteral(", "));
            }
        }
    }
    return lines;
}

// Keys compare case-sensitively and each level keeps the order of first meeting. "i/o" opens a
// third main family after Drives, "ACME" a third vendor under I/O after Beta, and "remote IO" a
// third family under the first vendor. GSDML-7 joins GSDML-1 in the family they share instead of
// opening a new one.
TEST(CatalogTree, FilesInOrderOfFirstMeetingWithCaseSensitiveKeys)
{
    TCat_Root root;
    EXPECT_TRUE(root.AddGSDML(model("GSDML-1.xml", device("I/O", "Acme", "Remote IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-2.xml", device("Drives", "Acme", "Inverters"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-3.xml", device("i/o", "Acme", "Remote IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-4.xml", device("I/O", "Beta", "Remote IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-5.xml", device("I/O", "Acme", "Compact IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-6.xml", device("I/O", "ACME", "Remote IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-7.xml", device("I/O", "Acme", "Remote IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-8.xml", device("I/O", "Acme", "remote IO"))));

    EXPECT_EQ(levels(root), QStringList({"I/O / Acme / Remote IO: GSDML-1.xml, GSDML-7.xml",
                                         "I/O / Acme / Compact IO: GSDML-5.xml",
                                         "I/O / Acme / remote IO: GSDML-8.xml",
                                         "I/O / Beta / Remote IO: GSDML-4.xml",
                                         "I/O / ACME / Remote IO: GSDML-6.xml",
                                         "Drives / Acme / Inverters: GSDML-2.xml",
                                         "i/o / Acme / Remote IO: GSDML-3.xml"}));
}

TEST(CatalogTree, SameFileNameInAProductFamilyIsNotFiledTwice)
{
    TCat_Root root;
    const SharedCatalogFile first = model("GSDML-1.xml", device("I/O", "Acme", "Remote IO"));
    ASSERT_TRUE(root.AddGSDML(first));
    // The same file name in the same family is refused, and the first entry stays, as the search
    // below shows.
    EXPECT_FALSE(root.AddGSDML(model("GSDML-1.xml", device("I/O", "Acme", "Remote IO"))));
    // The file-name check is case-sensitive and only holds within one product family, so both of
    // the next two are filed.
    EXPECT_TRUE(root.AddGSDML(model("gsdml-1.xml", device("I/O", "Acme", "Remote IO"))));
    EXPECT_TRUE(root.AddGSDML(model("GSDML-1.xml", device("I/O", "Acme", "Compact IO"))));

    EXPECT_EQ(levels(root), QStringList({"I/O / Acme / Remote IO: GSDML-1.xml, gsdml-1.xml",
                                         "I/O / Acme / Compact IO: GSDML-1.xml"}));
    auto* family = root.SearchMainFamily("I/O")->SearchVendor("Acme")->SearchProductFamily("Remote IO");
    EXPECT_EQ(family->SearchGSDML("GSDML-1.xml")->GSDML, first);
    EXPECT_EQ(family->SearchGSDML("GSDML-9.xml"), nullptr);
    // Each Search method is case-sensitive and gives null for a key it does not hold.
    EXPECT_EQ(root.SearchMainFamily("i/o"), nullptr);
    EXPECT_EQ(root.SearchMainFamily("I/O")->SearchVendor("acme"), nullptr);
}

TEST(CatalogTree, FilingReplacingTakesTheNewEntryInPlace)
{
    TCat_Root root;
    root.AddGSDML(model("GSDML-1.xml", device("I/O", "Acme", "Remote IO")));
    root.AddGSDML(model("GSDML-2.xml", device("I/O", "Acme", "Remote IO")));
    const SharedCatalogFile newer = model("GSDML-1.xml", device("I/O", "Acme", "Remote IO"));

    // A name already filed in its family takes the old entry's place, index 0, instead of going to
    // the end.
    EXPECT_EQ(root.fileReplacing(newer), profinet::FilingResult::Replaced);
    EXPECT_EQ(levels(root), QStringList({"I/O / Acme / Remote IO: GSDML-1.xml, GSDML-2.xml"}));
    EXPECT_EQ(root.MainFamily_List[0].Vendor_List[0].ProductFamily_List[0].GSDML_List[0].GSDML, newer);

    // A name not yet filed in the family is appended and reported as Added.
    EXPECT_EQ(root.fileReplacing(model("GSDML-3.xml", device("I/O", "Acme", "Remote IO"))),
              profinet::FilingResult::Added);
    EXPECT_EQ(levels(root), QStringList({"I/O / Acme / Remote IO: GSDML-1.xml, GSDML-2.xml, GSDML-3.xml"}));
}

TEST(CatalogTree, FilingReplacingMovesAFileWhoseFamilyChanged)
{
    QTemporaryDir folder;
    TCat_Root root;
    root.AddGSDML(modelInFolder(folder.path(), "GSDML-1.xml", device("I/O", "Acme", "Remote IO")));
    root.AddGSDML(modelInFolder(folder.path(), "GSDML-2.xml", device("I/O", "Acme", "Compact IO")));
    // A file of the same name from elsewhere is another file.
    root.AddGSDML(model("GSDML-1.xml", device("I/O", "Beta", "Remote IO")));

    // The same file, now describing another family: the old entry and its emptied levels go.
    EXPECT_EQ(root.fileReplacing(modelInFolder(folder.path(), "GSDML-1.xml", device("Gateways", "Acme", "Links"))),
              profinet::FilingResult::Added);
    // The folder's GSDML-1 leaves the first vendor's Remote IO family, which then holds nothing
    // and goes. The same-named file from memory under Beta stays, and the new Gateways main family
    // comes last.
    EXPECT_EQ(levels(root), QStringList({"I/O / Acme / Compact IO: GSDML-2.xml", "I/O / Beta / Remote IO: GSDML-1.xml",
                                         "Gateways / Acme / Links: GSDML-1.xml"}));
}

}  // namespace
}  // namespace lumicor

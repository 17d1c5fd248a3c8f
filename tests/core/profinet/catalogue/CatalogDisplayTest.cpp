/*
 * Exercises Show_Catalog, which groups a TCat_Root into main family, vendor, product family,
 * category, sub-category and device nodes. TW_CatalogClick turns a path of child indices into a
 * selection, filteredCatalog narrows the tree by a search text, and catalogDetails lists a
 * selection's details. Catalogues are built in memory by decoding generated documents and filing
 * them with AddGSDML. In renderedTree output, image index 1 marks a device and 0 a group.
 */
#include "CatalogTestFiles.h"

#include "core/profinet/catalogue/CatalogDisplay.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using namespace profinet;
using testing::TestDevice;

// An ASSERT failing here returns from this helper only; the calling test records the failure and
// carries on.
void file(TCat_Root& root, const QString& fileName, const TestDevice& device)
{
    gsdml::TGSDML decoded;
    ASSERT_TRUE(decoded.Decode_GSDML_Buffer(testing::catalogGsdml(device), fileName));
    ASSERT_TRUE(root.AddGSDML(catalogFileOf(decoded)));
}

// Access points without category, with a category, with a category and a sub-category, and
// texts that the files define or not.
TCat_Root twoFileCatalog()
{
    TestDevice first;
    // catalogGsdml numbers these DAP1 to DAP5 in list order, so DapSub becomes DAP3.
    first.accessPoints = {{"DapPlain"},
                          {"DapCat", "CatHeads"},
                          {"DapSub", "CatHeads", "SubFibre"},
                          {"DapUnnamed", "CatOther"},
                          {"DapSub2", "CatHeads", "SubFibre"}};
    // DapUnnamed and CatOther get no text, so the tree shows their IDs instead.
    first.texts = {{"DapPlain", "Head"},       {"DapCat", "Head, two ports"}, {"DapSub", "Head, fibre"},
                   {"CatHeads", "Bus heads"}, {"SubFibre", "Fibre optic"},   {"DapSub2", "Head, fibre, redundant"}};
    TestDevice second;
    second.accessPoints = {{"DapCat", "CatHeads"}};
    second.texts = {{"DapCat", "Compact head"}, {"CatHeads", "Bus heads"}};
    // Keeps the default access point and texts, so its device shows as Gateway head under vendor
    // Beta.
    TestDevice otherVendor;
    otherVendor.vendor = "Beta";
    TCat_Root root;
    file(root, "GSDML-first.xml", first);
    file(root, "GSDML-second.xml", second);
    file(root, "GSDML-beta.xml", otherVendor);
    return root;
}

TEST(CatalogDisplay, GroupsDevicesUnderFamiliesAndTheirFilesCategories)
{
    const CatalogDisplayTree tree = Show_Catalog(twoFileCatalog());
    // Categories of one file share a node, so both fibre devices sit under one Fibre optic. The
    // second file's Bus heads is a separate node despite its equal text. Beta gets its own vendor
    // node with its own Acme IO.
    EXPECT_EQ(testing::renderedTree(tree), QStringList({
                                  "0 I/O",
                                  "  0 Acme",
                                  "    0 Acme IO",
                                  "      1 Head (GSDML-first.xml)",
                                  "      0 Bus heads",
                                  "        1 Head, two ports (GSDML-first.xml)",
                                  "        0 Fibre optic",
                                  "          1 Head, fibre (GSDML-first.xml)",
                                  "          1 Head, fibre, redundant (GSDML-first.xml)",
                                  "      0 CatOther",
                                  "        1 DapUnnamed (GSDML-first.xml)",
                                  "      0 Bus heads",
                                  "        1 Compact head (GSDML-second.xml)",
                                  "  0 Beta",
                                  "    0 Acme IO",
                                  "      1 Gateway head (GSDML-beta.xml)",
                              }));
    // I/O, Acme, Acme IO. Its children[1] is Bus heads, whose children[1] is Fibre optic.
    const CatalogNode& family = tree[0].children[0].children[0];
    EXPECT_EQ(tree[0].kind, CatalogNodeKind::MainFamily);
    EXPECT_EQ(tree[0].children[0].kind, CatalogNodeKind::Vendor);
    EXPECT_EQ(family.kind, CatalogNodeKind::ProductFamily);
    EXPECT_EQ(family.children[1].kind, CatalogNodeKind::Category);
    EXPECT_EQ(family.children[1].children[1].kind, CatalogNodeKind::SubCategory);
    EXPECT_EQ(family.children[0].kind, CatalogNodeKind::Device);
    EXPECT_NE(family.children[0].accessPoint, nullptr);
    // Group nodes carry no file.
    EXPECT_EQ(family.children[1].file, nullptr);
}

TEST(CatalogDisplay, DeviceNodeSelectsItsFileAndAccessPoint)
{
    const CatalogDisplayTree tree = Show_Catalog(twoFileCatalog());
    // Bus heads, then Fibre optic, then its first device, DapSub.
    const CatalogSelection selection = TW_CatalogClick(tree, {0, 0, 0, 1, 1, 0});
    ASSERT_NE(selection.Selected_GSDML, nullptr);
    EXPECT_EQ(selection.Selected_GSDML->fileName, "GSDML-first.xml");
    EXPECT_EQ(selection.Selected_Device_ID, "DapSub");
    EXPECT_EQ(selection.Selected_Device, "Head, fibre");
    // Holds the category's shown text, not its ID CatHeads.
    EXPECT_EQ(selection.Selected_CategoryRef, "Bus heads");
    // Points into the selected file's own list; index 2 is the third access point, DAP3.
    EXPECT_EQ(selection.accessPoint, &selection.Selected_GSDML->accessPoints[2]);
    EXPECT_EQ(selection.accessPoint->id, "DAP3");

    const CatalogSelection plain = TW_CatalogClick(tree, {0, 0, 0, 0});
    EXPECT_EQ(plain.Selected_Device_ID, "DapPlain");
    // A device outside any category gives an empty category.
    EXPECT_EQ(plain.Selected_CategoryRef, "");
    // The fourth child of Acme IO is the second file's Bus heads group.
    EXPECT_EQ(TW_CatalogClick(tree, {0, 0, 0, 3, 0}).Selected_GSDML->fileName, "GSDML-second.xml");
}

TEST(CatalogDisplay, GroupNodesAndPathsLeadingNowhereSelectNothing)
{
    const CatalogDisplayTree tree = Show_Catalog(twoFileCatalog());
    // Group paths come first: main family, Beta's Acme IO, a category and a sub-category. Then
    // come the empty path, indices past the end and a negative index. Every one must give an empty
    // selection.
    for (const CatalogNodePath& path : {CatalogNodePath{0}, CatalogNodePath{0, 1, 0}, CatalogNodePath{0, 0, 0, 1},
                                        CatalogNodePath{0, 0, 0, 1, 1}, CatalogNodePath{}, CatalogNodePath{1},
                                        CatalogNodePath{0, 0, 0, 9}, CatalogNodePath{0, -1}}) {
        const CatalogSelection selection = TW_CatalogClick(tree, path);
        // The streamed size tells which path failed.
        EXPECT_EQ(selection.Selected_GSDML, nullptr) << path.size();
        EXPECT_TRUE(selection.Selected_Device_ID.isEmpty());
        EXPECT_EQ(selection.accessPoint, nullptr);
    }
}

TEST(CatalogDisplay, AccessPointsOfOneNameAreToldApart)
{
    TestDevice twins;
    // Three access points share one name text. Two carry order numbers and one carries none, while
    // DapSingle's name is unique.
    twins.accessPoints = {{"DapTwin", {}, {}, "6ES7 151-1"}, {"DapTwin", {}, {}, "6ES7 151-2"}, {"DapTwin"},
                          {"DapSingle", {}, {}, "6ES7 151-9"}};
    twins.texts = {{"DapTwin", "IM151-3 PN"}, {"DapSingle", "IM151-8 PN"}};
    TCat_Root root;
    file(root, "GSDML-twins.xml", twins);
    const CatalogDisplayTree tree = Show_Catalog(root);
    // mid(3) skips the three group lines. Repeated names get the order number in brackets, or the
    // access point ID where there is none; a unique name gets no suffix.
    EXPECT_EQ(testing::renderedTree(tree).mid(3), QStringList({
                                                      "      1 IM151-3 PN [6ES7 151-1] (GSDML-twins.xml)",
                                                      "      1 IM151-3 PN [6ES7 151-2] (GSDML-twins.xml)",
                                                      "      1 IM151-3 PN [DAP3] (GSDML-twins.xml)",
                                                      "      1 IM151-8 PN (GSDML-twins.xml)",
                                                  }));
    // The second twin line selects DAP2, not the first access point of that name.
    EXPECT_EQ(TW_CatalogClick(tree, {0, 0, 0, 1}).accessPoint->id, "DAP2");
}

TEST(CatalogDisplay, SearchKeepsMatchingDevicesAndTheGroupsAboveThem)
{
    const CatalogDisplayTree tree = Show_Catalog(twoFileCatalog());
    // Each search text is paired with the devices that must remain, in tree order. Matching
    // ignores case and reaches file names ("SECOND"), vendors ("beta") and category texts ("bus
    // heads").
    const struct {
        const char* text;
        QStringList devices;
    } cases[] = {
        {"fibre", {"Head, fibre (GSDML-first.xml)", "Head, fibre, redundant (GSDML-first.xml)"}},
        {"SECOND", {"Compact head (GSDML-second.xml)"}},
        {"beta", {"Gateway head (GSDML-beta.xml)"}},
        {"bus heads", {"Head, two ports (GSDML-first.xml)", "Head, fibre (GSDML-first.xml)",
                       "Head, fibre, redundant (GSDML-first.xml)", "Compact head (GSDML-second.xml)"}},
        {"nothing like it", {}},
    };
    for (const auto& example : cases) {
        const QStringList lines = testing::renderedTree(filteredCatalog(tree, QLatin1String(example.text)));
        QStringList devices;
        for (const QString& line : lines) {
            // Device lines are those whose image index after the indent is 1.
            if (line.trimmed().startsWith(QLatin1String("1 ")))
                devices << line.trimmed().mid(2);
        }
        EXPECT_EQ(devices, example.devices) << example.text;
        // A search that matches nothing leaves no lines, so groups without a matching device below
        // them are dropped.
        EXPECT_EQ(lines.isEmpty(), example.devices.isEmpty()) << "no group is left without a device";
    }
    const CatalogDisplayTree onlyFibre = filteredCatalog(tree, QStringLiteral("redundant"));
    EXPECT_EQ(testing::renderedTree(onlyFibre),
              QStringList({"0 I/O", "  0 Acme", "    0 Acme IO", "      0 Bus heads", "        0 Fibre optic",
                           "          1 Head, fibre, redundant (GSDML-first.xml)"}));
    // Paths index the filtered tree, where DapSub2 is now the first device of its sub-category.
    EXPECT_EQ(TW_CatalogClick(onlyFibre, {0, 0, 0, 0, 0, 0}).Selected_Device_ID, "DapSub2");
    // A text of blanks only leaves the tree unchanged.
    EXPECT_EQ(testing::renderedTree(filteredCatalog(tree, QStringLiteral("  "))), testing::renderedTree(tree));
}

TEST(CatalogDisplay, DetailsOfTheSelectedDevice)
{
    TestDevice device;
    device.accessPoints = {{"DapName", {}, {}, "6ES7 151-3"}};
    TCat_Root root;
    file(root, "GSDML-head.xml", device);
    const CatalogSelection selection = TW_CatalogClick(Show_Catalog(root), {0, 0, 0, 0});
    QStringList lines;
    for (const CatalogDetail& detail : catalogDetails(selection))
        lines << QStringLiteral("%1 %2").arg(detail.label).arg(detail.value);
    // Seven details in a fixed order, labels 2213 to 2219: vendor, order number, two empty values,
    // name, file name and access point ID.
    EXPECT_EQ(lines, QStringList({"2213 Acme", "2214 6ES7 151-3", "2215 ", "2216 ", "2217 Gateway head",
                                  "2218 GSDML-head.xml", "2219 DAP1"}));
    // A selection with nothing selected has no details.
    EXPECT_TRUE(catalogDetails(CatalogSelection{}).empty());
}

TEST(CatalogDisplay, EmptyCatalogShowsNothing)
{
    EXPECT_TRUE(Show_Catalog(TCat_Root{}).empty());
}

}  // namespace
}  // namespace lumicor

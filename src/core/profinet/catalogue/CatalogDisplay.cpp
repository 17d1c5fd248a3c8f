/*
 * Turns the in-memory catalogue into the tree the catalogue window shows. The same tree is then
 * used to find a node by row path, to turn a click into a selection, to filter it by search text
 * and to list the details of a selection. Device nodes carry a shared pointer to their file and a
 * pointer into that file's access points. A node, a copy made by the filter, or a selection
 * therefore stays usable while the catalogue itself is refiled.
 */
#include "core/profinet/catalogue/CatalogDisplay.h"

#include <map>

namespace lumicor::profinet {
namespace {

CatalogNode groupNode(CatalogNodeKind kind, const QString& text)
{
    // Group nodes keep groupImage and no file, so a click on them selects nothing.
    CatalogNode node;
    node.kind = kind;
    node.text = text;
    return node;
}

// How many access points of the file give each text key makes of them.
template <class Key>
std::map<QString, int> countsOf(const CatalogFile& file, Key key)
{
    // Example: access points named X, X and Y in one category and sub-category give two keys,
    // counted 2 and 1.
    std::map<QString, int> counts;
    for (const CatalogAccessPoint& accessPoint : file.accessPoints)
        ++counts[key(accessPoint)];
    return counts;
}

// What a device line shows under its group: the name, its category and sub-category.
QString placeAndName(const CatalogAccessPoint& accessPoint)
{
    // Newlines join the three texts so that they form one key per distinct line.
    return accessPoint.category + QLatin1Char('\n') + accessPoint.subCategory + QLatin1Char('\n') + accessPoint.name;
}

CatalogNode deviceNode(const SharedCatalogFile& file, const CatalogAccessPoint& accessPoint, const QString& apart)
{
    CatalogNode node;
    node.kind = CatalogNodeKind::Device;
    node.imageIndex = deviceImage;
    node.file = file;
    // The pointer points into file->accessPoints; the node's own copy of file keeps that vector
    // alive.
    node.accessPoint = &accessPoint;
    node.device.FModuleNameID = accessPoint.nameId;
    node.device.FModuleName = accessPoint.name;
    node.device.FCategoryRef = accessPoint.category;
    // Example: name "IO-Dev", apart "A1" and file "dev.xml" give "IO-Dev [A1] (dev.xml)"; an empty
    // apart drops the brackets.
    node.text = accessPoint.name + (apart.isEmpty() ? QString() : QStringLiteral(" [") + apart + QLatin1Char(']'))
                + QStringLiteral(" (") + file->fileName + QLatin1Char(')');
    return node;
}

// Index in createdByFile of the group of that text that this file created under parent; a new
// group is appended to parent.
std::size_t groupOfFile(CatalogNode& parent, std::vector<std::size_t>& createdByFile, CatalogNodeKind kind,
                        const QString& text)
{
    // Only the groups this file created are searched, so groups of other files with the same text
    // are never reused.
    for (std::size_t index = 0; index < createdByFile.size(); ++index) {
        if (parent.children[createdByFile[index]].text == text)
            return index;
    }
    // The position is recorded before the push, so it equals the new child's index.
    createdByFile.push_back(parent.children.size());
    parent.children.push_back(groupNode(kind, text));
    return createdByFile.size() - 1;
}

// The access points of one file under its product family node. Categories and sub-categories
// are looked up among the ones this file created only.
void addFileDevices(CatalogNode& productFamily, const SharedCatalogFile& file)
{
    // These are indices, not references, because pushing more children may reallocate the vectors
    // they point into.
    std::vector<std::size_t> categories;                  // positions under the product family
    std::vector<std::vector<std::size_t>> subCategories;  // per category: positions under it
    // Access points of one name in one group are told apart by their order number, or their ID
    // when that does not.
    const std::map<QString, int> lines = countsOf(*file, placeAndName);
    const std::map<QString, int> orderNumbers =
        countsOf(*file, [](const CatalogAccessPoint& accessPoint) { return accessPoint.orderNumber; });
    for (const CatalogAccessPoint& accessPoint : file->accessPoints) {
        QString apart;
        // Example: two "IO-Dev" lines with order numbers "A" and "A" are not unique in the file,
        // so both show their IDs. With "A" and "B" they show the order numbers.
        if (lines.at(placeAndName(accessPoint)) > 1) {
            apart = !accessPoint.orderNumber.isEmpty() && orderNumbers.at(accessPoint.orderNumber) == 1
                        ? accessPoint.orderNumber
                        : accessPoint.id;
        }
        CatalogNode device = deviceNode(file, accessPoint, apart);
        // Whether a category exists is decided by the text ID, but grouping uses the resolved
        // text.
        if (accessPoint.categoryRef.isEmpty()) {
            productFamily.children.push_back(std::move(device));
            continue;
        }
        const std::size_t category =
            groupOfFile(productFamily, categories, CatalogNodeKind::Category, accessPoint.category);
        // This keeps subCategories parallel to categories, so a category just created gets an
        // empty list.
        subCategories.resize(categories.size());
        // The reference is taken only after groupOfFile, since that call may have grown
        // productFamily.children.
        CatalogNode& categoryNode = productFamily.children[categories[category]];
        if (accessPoint.subCategoryRef.isEmpty()) {
            categoryNode.children.push_back(std::move(device));
            continue;
        }
        std::vector<std::size_t>& created = subCategories[category];
        const std::size_t subCategory =
            groupOfFile(categoryNode, created, CatalogNodeKind::SubCategory, accessPoint.subCategory);
        categoryNode.children[created[subCategory]].children.push_back(std::move(device));
    }
}

}  // namespace

CatalogDisplayTree Show_Catalog(const TCat_Root& Cat_Root)
{
    CatalogDisplayTree tree;
    for (const TCat_MainFamily& mainFamily : Cat_Root.MainFamily_List) {
        // Each level is appended and then filled through the reference emplace_back returns; only
        // its children grow afterwards.
        CatalogNode& mainNode = tree.emplace_back(groupNode(CatalogNodeKind::MainFamily, mainFamily.FMainFamily));
        for (const TCat_Vendor& vendor : mainFamily.Vendor_List) {
            CatalogNode& vendorNode =
                mainNode.children.emplace_back(groupNode(CatalogNodeKind::Vendor, vendor.FVendor));
            for (const TCat_ProductFamily& productFamily : vendor.ProductFamily_List) {
                CatalogNode& familyNode = vendorNode.children.emplace_back(
                    groupNode(CatalogNodeKind::ProductFamily, productFamily.FProductFamily));
                for (const TCat_GSDML& file : productFamily.GSDML_List)
                    addFileDevices(familyNode, file.GSDML);
            }
        }
    }
    return tree;
}

const CatalogNode* catalogNodeAt(const CatalogDisplayTree& tree, const CatalogNodePath& path)
{
    const std::vector<CatalogNode>* level = &tree;
    const CatalogNode* node = nullptr;
    // An empty path gives null. Each row is bounds-checked before the next level is entered.
    for (const int row : path) {
        if (row < 0 || std::size_t(row) >= level->size())
            return nullptr;
        node = &(*level)[std::size_t(row)];
        level = &node->children;
    }
    return node;
}

CatalogSelection TW_CatalogClick(const CatalogDisplayTree& tree, const CatalogNodePath& path)
{
    const CatalogNode* node = catalogNodeAt(tree, path);
    // The test is the image index, so any node without deviceImage yields an empty selection.
    if (!node || node->imageIndex != deviceImage)
        return {};
    return {node->file, node->accessPoint, node->device.FModuleNameID, node->device.FModuleName,
            node->device.FCategoryRef};
}

namespace {

bool deviceMatches(const CatalogNode& device, const QString& text)
{
    const CatalogAccessPoint& accessPoint = *device.accessPoint;
    const CatalogFile& file = *device.file;
    // The first field that holds the text is enough; the file-level fields let a vendor or family
    // name match all of that file's devices.
    for (const QString* field : {&accessPoint.name, &accessPoint.orderNumber, &file.fileName, &file.vendor,
                                 &file.mainFamily, &file.productFamily, &accessPoint.category, &accessPoint.subCategory}) {
        if (field->contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The nodes of level that match or hold a match, each with its matching children.
std::vector<CatalogNode> matchingNodes(const std::vector<CatalogNode>& level, const QString& text)
{
    std::vector<CatalogNode> kept;
    for (const CatalogNode& node : level) {
        // Devices are kept whole. A group survives only through a matching device below it, and
        // its own text is never compared.
        if (node.kind == CatalogNodeKind::Device) {
            if (deviceMatches(node, text))
                kept.push_back(node);
            continue;
        }
        std::vector<CatalogNode> children = matchingNodes(node.children, text);
        if (children.empty())
            continue;
        // The group is copied and only its children are replaced by the filtered ones.
        CatalogNode group = node;
        group.children = std::move(children);
        kept.push_back(std::move(group));
    }
    return kept;
}

}  // namespace

CatalogDisplayTree filteredCatalog(const CatalogDisplayTree& tree, const QString& text)
{
    // Whitespace around the search is ignored: " io " searches "io", and blank input returns a
    // copy of the whole tree.
    const QString wanted = text.trimmed();
    return wanted.isEmpty() ? tree : matchingNodes(tree, wanted);
}

std::vector<CatalogDetail> catalogDetails(const CatalogSelection& selection)
{
    // Both the file and the access point are needed, because the lines mix values from each.
    if (!selection.Selected_GSDML || !selection.accessPoint)
        return {};
    const CatalogAccessPoint& accessPoint = *selection.accessPoint;
    return {{2213, selection.Selected_GSDML->vendor},      {2214, accessPoint.orderNumber},
            {2215, accessPoint.hardwareRelease},           {2216, accessPoint.softwareRelease},
            {2217, accessPoint.info},                      {2218, selection.Selected_GSDML->fileName},
            {2219, accessPoint.id}};
}

}  // namespace lumicor::profinet

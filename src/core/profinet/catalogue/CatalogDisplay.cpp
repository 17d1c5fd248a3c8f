#include "core/profinet/catalogue/CatalogDisplay.h"

namespace lumicor::profinet {
namespace {

CatalogNode groupNode(CatalogNodeKind kind, const QString& text)
{
    CatalogNode node;
    node.kind = kind;
    node.text = text;
    return node;
}

CatalogNode deviceNode(const SharedCatalogFile& file, const CatalogAccessPoint& accessPoint)
{
    CatalogNode node;
    node.kind = CatalogNodeKind::Device;
    node.imageIndex = deviceImage;
    node.file = file;
    node.accessPoint = &accessPoint;
    node.device.FModuleNameID = accessPoint.nameId;
    node.device.FModuleName = accessPoint.name;
    node.device.FCategoryRef = accessPoint.category;
    node.text = accessPoint.name + QStringLiteral(" (") + file->fileName + QLatin1Char(')');
    return node;
}

// Index in createdByFile of the group of that text that this file created under parent; a new
// group is appended to parent.
std::size_t groupOfFile(CatalogNode& parent, std::vector<std::size_t>& createdByFile, CatalogNodeKind kind,
                        const QString& text)
{
    for (std::size_t index = 0; index < createdByFile.size(); ++index) {
        if (parent.children[createdByFile[index]].text == text)
            return index;
    }
    createdByFile.push_back(parent.children.size());
    parent.children.push_back(groupNode(kind, text));
    return createdByFile.size() - 1;
}

// The access points of one file under its product family node. Categories and sub-categories
// are looked up among the ones this file created only.
void addFileDevices(CatalogNode& productFamily, const SharedCatalogFile& file)
{
    std::vector<std::size_t> categories;                  // positions under the product family
    std::vector<std::vector<std::size_t>> subCategories;  // per category: positions under it
    for (const CatalogAccessPoint& accessPoint : file->accessPoints) {
        CatalogNode device = deviceNode(file, accessPoint);
        if (accessPoint.categoryRef.isEmpty()) {
            productFamily.children.push_back(std::move(device));
            continue;
        }
        const std::size_t category =
            groupOfFile(productFamily, categories, CatalogNodeKind::Category, accessPoint.category);
        subCategories.resize(categories.size());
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
    if (!node || node->imageIndex != deviceImage)
        return {};
    return {node->file, node->accessPoint, node->device.FModuleNameID, node->device.FModuleName,
            node->device.FCategoryRef};
}

}  // namespace lumicor::profinet

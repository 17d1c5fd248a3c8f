#include "core/profinet/catalogue/CatalogDisplay.h"

#include <algorithm>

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

// The child group of that text among those this file created under parent; appended when new.
CatalogNode& groupOfFile(CatalogNode& parent, std::vector<std::size_t>& createdByFile, CatalogNodeKind kind,
                         const QString& text)
{
    for (const std::size_t index : createdByFile) {
        if (parent.children[index].text == text)
            return parent.children[index];
    }
    createdByFile.push_back(parent.children.size());
    return parent.children.emplace_back(groupNode(kind, text));
}

// The access points of one file under its product family node.
void addFileDevices(CatalogNode& productFamily, const SharedCatalogFile& file)
{
    std::vector<std::size_t> categories;
    // Sub-category positions per category position.
    std::vector<std::pair<std::size_t, std::vector<std::size_t>>> subCategories;
    for (const CatalogAccessPoint& accessPoint : file->accessPoints) {
        CatalogNode device = deviceNode(file, accessPoint);
        if (accessPoint.categoryRef.isEmpty()) {
            productFamily.children.push_back(std::move(device));
            continue;
        }
        CatalogNode& category =
            groupOfFile(productFamily, categories, CatalogNodeKind::Category, accessPoint.category);
        if (accessPoint.subCategoryRef.isEmpty()) {
            category.children.push_back(std::move(device));
            continue;
        }
        const std::size_t categoryIndex = std::size_t(&category - productFamily.children.data());
        auto entry = std::find_if(subCategories.begin(), subCategories.end(),
                                  [&](const auto& item) { return item.first == categoryIndex; });
        if (entry == subCategories.end())
            entry = subCategories.insert(subCategories.end(), {categoryIndex, {}});
        groupOfFile(category, entry->second, CatalogNodeKind::SubCategory, accessPoint.subCategory)
            .children.push_back(std::move(device));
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

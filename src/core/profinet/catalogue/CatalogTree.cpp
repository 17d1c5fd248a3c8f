/*
 * Searches and fills the three-level catalogue tree. Each Search function scans one vector
 * linearly for an exact key and returns a pointer into it. AddGSDML and fileReplacing create the
 * missing levels with emplace_back, and removeFile prunes levels left empty from the bottom up.
 * Pointers taken before a filing may dangle after it, since the vectors can reallocate.
 */
#include "core/profinet/catalogue/CatalogTree.h"

#include "core/texts/FormatFields.h"

#include <algorithm>

namespace lumicor::profinet {
namespace {

template <typename List, typename Key>
auto* findByKey(List& list, const QString& value, Key key)
{
    // key is a pointer to member, so one template serves every level; the first match wins.
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.*key == value; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

QString CatalogProblem::text(const Catalogue& catalogue) const
{
    return entry == 0 ? reason : formatFields(catalogue.text(entry), {reason});
}

TCat_GSDML* TCat_ProductFamily::SearchGSDML(const QString& Name_GSDML)
{
    const auto found = std::find_if(GSDML_List.begin(), GSDML_List.end(),
                                    [&](const TCat_GSDML& file) { return file.GSDML->fileName == Name_GSDML; });
    return found == GSDML_List.end() ? nullptr : &*found;
}

TCat_ProductFamily* TCat_Vendor::SearchProductFamily(const QString& ProductFamily)
{
    return findByKey(ProductFamily_List, ProductFamily, &TCat_ProductFamily::FProductFamily);
}

TCat_Vendor* TCat_MainFamily::SearchVendor(const QString& Vendor)
{
    return findByKey(Vendor_List, Vendor, &TCat_Vendor::FVendor);
}

TCat_MainFamily* TCat_Root::SearchMainFamily(const QString& MainFamily)
{
    return findByKey(MainFamily_List, MainFamily, &TCat_MainFamily::FMainFamily);
}

bool TCat_Root::AddGSDML(SharedCatalogFile GSDML)
{
    // Each level is looked up and, when absent, appended, so a new key's first file fixes its
    // position at every level.
    TCat_MainFamily* mainFamily = SearchMainFamily(GSDML->mainFamily);
    if (!mainFamily)
        mainFamily = &MainFamily_List.emplace_back(TCat_MainFamily{GSDML->mainFamily, {}});
    TCat_Vendor* vendor = mainFamily->SearchVendor(GSDML->vendor);
    if (!vendor)
        vendor = &mainFamily->Vendor_List.emplace_back(TCat_Vendor{GSDML->vendor, {}});
    TCat_ProductFamily* productFamily = vendor->SearchProductFamily(GSDML->productFamily);
    if (!productFamily)
        productFamily = &vendor->ProductFamily_List.emplace_back(TCat_ProductFamily{GSDML->productFamily, {}});
    else if (productFamily->SearchGSDML(GSDML->fileName))
        return false;
    productFamily->GSDML_List.push_back(TCat_GSDML{std::move(GSDML)});
    return true;
}

FilingResult TCat_Root::fileReplacing(SharedCatalogFile GSDML)
{
    TCat_MainFamily* mainFamily = SearchMainFamily(GSDML->mainFamily);
    TCat_Vendor* vendor = mainFamily ? mainFamily->SearchVendor(GSDML->vendor) : nullptr;
    TCat_ProductFamily* productFamily = vendor ? vendor->SearchProductFamily(GSDML->productFamily) : nullptr;
    // Matching is by file name alone within the exact main family, vendor and product family. The
    // shared pointer is swapped, so the entry keeps its place in the list.
    if (TCat_GSDML* filed = productFamily ? productFamily->SearchGSDML(GSDML->fileName) : nullptr) {
        filed->GSDML = std::move(GSDML);
        return FilingResult::Replaced;
    }
    // Any entry with the same path and name is taken out first. AddGSDML's result is not needed,
    // because the target family either did not exist or held no file of that name.
    removeFile(GSDML->path, GSDML->fileName);
    AddGSDML(std::move(GSDML));
    return FilingResult::Added;
}

void TCat_Root::removeFile(const QString& path, const QString& fileName)
{
    const auto sameFile = [&](const TCat_GSDML& file) {
        return file.GSDML->fileName == fileName && file.GSDML->path == path;
    };
    for (TCat_MainFamily& mainFamily : MainFamily_List) {
        for (TCat_Vendor& vendor : mainFamily.Vendor_List) {
            for (TCat_ProductFamily& productFamily : vendor.ProductFamily_List)
                std::erase_if(productFamily.GSDML_List, sameFile);
            // Pruning runs inside out, so a product family emptied here can empty its vendor,
            // which the next level then removes.
            std::erase_if(vendor.ProductFamily_List, [](const auto& family) { return family.GSDML_List.empty(); });
        }
        std::erase_if(mainFamily.Vendor_List, [](const auto& vendor) { return vendor.ProductFamily_List.empty(); });
    }
    std::erase_if(MainFamily_List, [](const auto& family) { return family.Vendor_List.empty(); });
}

}  // namespace lumicor::profinet

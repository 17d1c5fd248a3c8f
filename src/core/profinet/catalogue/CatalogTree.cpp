#include "core/profinet/catalogue/CatalogTree.h"

#include <algorithm>

namespace lumicor::profinet {
namespace {

template <typename List, typename Key>
auto* findByKey(List& list, const QString& value, Key key)
{
    const auto found = std::find_if(list.begin(), list.end(), [&](const auto& item) { return item.*key == value; });
    return found == list.end() ? nullptr : &*found;
}

struct FamilyKeys {
    QString mainFamily;
    QString vendor;
    QString productFamily;
};

FamilyKeys keysOf(const gsdml::TGSDML& model)
{
    const gsdml::TProfileBody& body = model.ProfileBody();
    return {body.DeviceFunction.Family.FMainFamily.toQString(), body.DeviceIdentity.FVendorName.toQString(),
            body.DeviceFunction.Family.FProductFamily.toQString()};
}

}  // namespace

TCat_GSDML* TCat_ProductFamily::SearchGSDML(const QString& Name_GSDML)
{
    const auto found = std::find_if(GSDML_List.begin(), GSDML_List.end(),
                                    [&](const TCat_GSDML& file) { return file.GSDML->GSDML_FileName() == Name_GSDML; });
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

bool TCat_Root::AddGSDML(SharedGsdml GSDML)
{
    const FamilyKeys keys = keysOf(*GSDML);
    TCat_MainFamily* mainFamily = SearchMainFamily(keys.mainFamily);
    if (!mainFamily)
        mainFamily = &MainFamily_List.emplace_back(TCat_MainFamily{keys.mainFamily, {}});
    TCat_Vendor* vendor = mainFamily->SearchVendor(keys.vendor);
    if (!vendor)
        vendor = &mainFamily->Vendor_List.emplace_back(TCat_Vendor{keys.vendor, {}});
    TCat_ProductFamily* productFamily = vendor->SearchProductFamily(keys.productFamily);
    if (!productFamily)
        productFamily = &vendor->ProductFamily_List.emplace_back(TCat_ProductFamily{keys.productFamily, {}});
    else if (productFamily->SearchGSDML(GSDML->GSDML_FileName()))
        return false;
    productFamily->GSDML_List.push_back(TCat_GSDML{std::move(GSDML)});
    return true;
}

FilingResult TCat_Root::fileReplacing(SharedGsdml GSDML)
{
    const FamilyKeys keys = keysOf(*GSDML);
    TCat_MainFamily* mainFamily = SearchMainFamily(keys.mainFamily);
    TCat_Vendor* vendor = mainFamily ? mainFamily->SearchVendor(keys.vendor) : nullptr;
    TCat_ProductFamily* productFamily = vendor ? vendor->SearchProductFamily(keys.productFamily) : nullptr;
    if (TCat_GSDML* filed = productFamily ? productFamily->SearchGSDML(GSDML->GSDML_FileName()) : nullptr) {
        filed->GSDML = std::move(GSDML);
        return FilingResult::Replaced;
    }
    removeFile(GSDML->GSDML_Path(), GSDML->GSDML_FileName());
    AddGSDML(std::move(GSDML));
    return FilingResult::Added;
}

void TCat_Root::removeFile(const QString& path, const QString& fileName)
{
    const auto sameFile = [&](const TCat_GSDML& file) {
        return file.GSDML->GSDML_FileName() == fileName && file.GSDML->GSDML_Path() == path;
    };
    for (TCat_MainFamily& mainFamily : MainFamily_List) {
        for (TCat_Vendor& vendor : mainFamily.Vendor_List) {
            for (TCat_ProductFamily& productFamily : vendor.ProductFamily_List)
                std::erase_if(productFamily.GSDML_List, sameFile);
            std::erase_if(vendor.ProductFamily_List, [](const auto& family) { return family.GSDML_List.empty(); });
        }
        std::erase_if(mainFamily.Vendor_List, [](const auto& vendor) { return vendor.ProductFamily_List.empty(); });
    }
    std::erase_if(MainFamily_List, [](const auto& family) { return family.Vendor_List.empty(); });
}

}  // namespace lumicor::profinet

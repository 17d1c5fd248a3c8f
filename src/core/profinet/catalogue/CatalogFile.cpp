/*
 * Reduces a decoded GSDML model to the small CatalogFile the catalogue keeps. That means where the
 * file is filed and, for each device access point, its IDs and its texts resolved through the
 * model. It also finds one access point in such a file by a key.
 */
#include "core/profinet/catalogue/CatalogFile.h"

namespace lumicor::profinet {

SharedCatalogFile catalogFileOf(const gsdml::TGSDML& GSDML)
{
    const gsdml::TProfileBody& body = GSDML.ProfileBody();
    auto file = std::make_shared<CatalogFile>();
    file->fileName = GSDML.GSDML_FileName();
    file->path = GSDML.GSDML_Path();
    file->mainFamily = body.DeviceFunction.Family.FMainFamily.toQString();
    file->vendor = body.DeviceIdentity.FVendorName.toQString();
    file->productFamily = body.DeviceFunction.Family.FProductFamily.toQString();
    // A model without an access point list yields a file with no access points.
    if (const gsdml::TDeviceAccessPointList* list = body.ApplicationProcess.DeviceAccessPointList.get()) {
        for (const gsdml::TDeviceAccessPointItem& item : list->DevAccPointItemList) {
            const gsdml::TModuleInfo& info = item.ModuleInfo;
            // The initializer follows CatalogAccessPoint's field order, from id through
            // softwareRelease. Names, categories and the info text go through the model's text
            // list, while the raw refs are kept as written.
            file->accessPoints.push_back({item.FID.toQString(), info.FName.toQString(),
                                          GSDML.GetString_ExternalTextList(info.FName),
                                          info.FCategoryRef.toQString(), info.FSubCategory1Ref.toQString(),
                                          GSDML.GetString_ExternalTextList(info.FCategoryRef),
                                          GSDML.GetString_ExternalTextList(info.FSubCategory1Ref),
                                          GSDML.GetString_ExternalTextList(info.FInfoText),
                                          info.FOrderNumber.toQString(), info.FHardwareRelease.toQString(),
                                          info.FSoftwareRelease.toQString()});
        }
    }
    return file;
}

const CatalogAccessPoint* findAccessPoint(const CatalogFile& file, const QString& key)
{
    // A file without access points gives null, even for an empty key.
    if (file.accessPoints.empty())
        return nullptr;
    if (key.isEmpty())
        return &file.accessPoints.front();
    // Fields form the outer loop, so an ID match anywhere beats a name match earlier in the list.
    // With key "X", where point 1 is named "X" and point 2 has ID "X", point 2 is returned.
    for (QString CatalogAccessPoint::*field : {&CatalogAccessPoint::id, &CatalogAccessPoint::nameId, &CatalogAccessPoint::name}) {
        for (const CatalogAccessPoint& accessPoint : file.accessPoints) {
            if (accessPoint.*field == key)
                return &accessPoint;
        }
    }
    return nullptr;
}

}  // namespace lumicor::profinet

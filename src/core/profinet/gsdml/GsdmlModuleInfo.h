#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"

#include <QString>
#include <memory>
#include <vector>

// Parts shared by access points, modules and submodules: identity texts, subslot names and
// the references to pluggable submodules.
namespace lumicor::gsdml {

struct TFamily {
    QString FMainFamily;
    QString FProductFamily;
    bool Read_Family(const pugi::xml_node& element, ReadContext& context);
};

struct TModuleInfo {
    QString FCategoryRef;
    QString FSubCategory1Ref;
    QString FName;  // text ID
    QString FInfoText;  // text ID
    QString FVendorName;
    QString FOrderNumber;
    QString FHardwareRelease;
    QString FSoftwareRelease;
    std::unique_ptr<TFamily> Family;
    bool Read_ModuleInfo(const pugi::xml_node& element, ReadContext& context);
};

struct TSubslotItem {
    quint16 FSubslotNumber = 0;
    QString FTextId;
    bool Read_SubslotItem(const pugi::xml_node& element, ReadContext& context);
};

struct TSubslotList {
    std::vector<TSubslotItem> SubslotItemList;
    bool Read_SubslotList(const pugi::xml_node& element, ReadContext& context);
};

struct TSubmoduleItemRef {
    QString FSubmoduleItemTarget;
    QString FAllowedInSubslots;
    QString FUsedInSubslots;
    QString FFixedInSubslots;
    bool Read_SubmoduleItemRef(const pugi::xml_node& element, ReadContext& context);
};

struct TUseableSubmodules {
    std::vector<TSubmoduleItemRef> SubmoduleItemRefList;
    bool Read_UseableSubmodules(const pugi::xml_node& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

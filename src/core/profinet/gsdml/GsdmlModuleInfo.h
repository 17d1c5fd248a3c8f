/*
 * Declares plain aggregates that the readers in GsdmlModuleInfo.cpp fill in place. Each struct
 * owns its values and has one Read_ method taking the element cursor and the shared ReadContext.
 * Repeated children live in std::vector members and an optional child in a std::unique_ptr. Any
 * struct holding such a pointer can be moved but not copied.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <memory>
#include <vector>

// Parts shared by access points, modules and submodules: identity texts, subslot names and
// the references to pluggable submodules.
namespace lumicor::gsdml {

struct TFamily {
    TText FMainFamily;
    TText FProductFamily;
    bool Read_Family(XmlCursor& element, ReadContext& context);
};

struct TModuleInfo {
    TText FCategoryRef;
    TText FSubCategory1Ref;
    TText FName;  // text ID
    TText FInfoText;  // text ID
    TText FVendorName;
    TText FOrderNumber;
    TText FHardwareRelease;
    TText FSoftwareRelease;
    std::unique_ptr<TFamily> Family;
    bool Read_ModuleInfo(XmlCursor& element, ReadContext& context);
};

struct TSubslotItem {
    // Starts at 0 until something assigns it.
    quint16 FSubslotNumber = 0;
    TText FTextId;
    bool Read_SubslotItem(XmlCursor& element, ReadContext& context);
};

struct TSubslotList {
    std::vector<TSubslotItem> SubslotItemList;
    bool Read_SubslotList(XmlCursor& element, ReadContext& context);
};

struct TSubmoduleItemRef {
    TText FSubmoduleItemTarget;
    TText FAllowedInSubslots;
    TText FUsedInSubslots;
    TText FFixedInSubslots;
    bool Read_SubmoduleItemRef(XmlCursor& element, ReadContext& context);
};

struct TUseableSubmodules {
    std::vector<TSubmoduleItemRef> SubmoduleItemRefList;
    bool Read_UseableSubmodules(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

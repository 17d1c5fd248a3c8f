#pragma once

#include "core/profinet/gsdml/GsdmlInterface.h"
#include "core/profinet/gsdml/GsdmlModuleInfo.h"
#include "core/profinet/gsdml/GsdmlSubmodules.h"
#include "core/profinet/gsdml/GsdmlTexts.h"

#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// The application process's module and submodule catalogues.
namespace lumicor::gsdml {

struct TModuleItem {
    TText FID;
    quint32 FModuleIdentNumber = 1;
    TText FRequiredSchemaVersion;
    TText FPhysicalSubslots;
    quint16 FFieldbusType = 0;
    TModuleInfo ModuleInfo;
    std::unique_ptr<TSubslotList> SubslotList;
    std::unique_ptr<TVirtualSubmoduleList> VirtualSubmoduleList;
    std::unique_ptr<TSystemDefinedSubmoduleList> SystemDefinedSubmoduleList;
    std::unique_ptr<TUseableSubmodules> UseableSubmodules;
    std::unique_ptr<TGraphics> Graphics;
    bool Read_ModuleItem(XmlCursor& element, ReadContext& context);
};

struct TModuleList {
    std::vector<TModuleItem> ModuleItemList;
    bool Read_ModuleList(XmlCursor& element, ReadContext& context);
    // The first module with that ID, or null.
    const TModuleItem* Get_ModuleItem(const QString& Module_ID) const;
};

// An entry of the application process's submodule list: a submodule or a port submodule.
using TSubmoduleListEntry = std::variant<TSubmoduleItem, TPortSubmoduleItem>;

inline const TText& entryId(const TSubmoduleListEntry& entry)
{
    return std::visit([](const auto& item) -> const TText& { return item.FID; }, entry);
}

struct TSubmoduleList {
    std::vector<TSubmoduleListEntry> SubmoduleList;
    bool Read_SubmoduleList(XmlCursor& element, ReadContext& context);
    // The first entry with that ID, or null.
    const TSubmoduleListEntry* Get_SubmoduleItem(const QString& Submodule_ID) const;
};

}  // namespace lumicor::gsdml

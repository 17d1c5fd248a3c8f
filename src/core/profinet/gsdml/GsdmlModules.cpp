#include "core/profinet/gsdml/GsdmlModules.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

#include <algorithm>

namespace lumicor::gsdml {

bool TModuleItem::Read_ModuleItem(const pugi::xml_node& element, ReadContext& context)
{
    using T = TModuleItem;
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"ModuleIdentNumber", &T::FModuleIdentNumber, Source::Attribute, 1},
        {"RequiredSchemaVersion", &T::FRequiredSchemaVersion},
        {"PhysicalSubslots", &T::FPhysicalSubslots},
        {"FieldbusType", &T::FFieldbusType},
    };
    return readFields(element, *this, fields, context)
           && readRequiredChild(element, "ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo, context)
           && readOptionalChild(element, "SubslotList", SubslotList, &TSubslotList::Read_SubslotList, context)
           && readOptionalChild(element, "VirtualSubmoduleList", VirtualSubmoduleList,
                                &TVirtualSubmoduleList::Read_VirtualSubmoduleList, context)
           && readOptionalChild(element, "SystemDefinedSubmoduleList", SystemDefinedSubmoduleList,
                                &TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList, context)
           && readOptionalChild(element, "UseableSubmodules", UseableSubmodules,
                                &TUseableSubmodules::Read_UseableSubmodules, context)
           && readOptionalChild(element, "Graphics", Graphics, &TGraphics::Read_Graphics, context);
}

bool TModuleList::Read_ModuleList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("ModuleItem", ModuleItemList, &TModuleItem::Read_ModuleItem));
}

const TModuleItem* TModuleList::Get_ModuleItem(const QString& Module_ID) const
{
    const auto found = std::ranges::find(ModuleItemList, Module_ID, &TModuleItem::FID);
    return found == ModuleItemList.end() ? nullptr : &*found;
}

bool TSubmoduleList::Read_SubmoduleList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("SubmoduleItem", SubmoduleList, &TSubmoduleItem::Read_SubmoduleItem),
                     items("PortSubmoduleItem", SubmoduleList, &TPortSubmoduleItem::Read_PortSubmoduleItem));
}

const TSubmoduleListEntry* TSubmoduleList::Get_SubmoduleItem(const QString& Submodule_ID) const
{
    const auto found = std::ranges::find(SubmoduleList, Submodule_ID, &entryId);
    return found == SubmoduleList.end() ? nullptr : &*found;
}

}  // namespace lumicor::gsdml

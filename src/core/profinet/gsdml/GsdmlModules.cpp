/*
 * Decodes module items and the application process's module and submodule lists, and looks their
 * entries up by ID. Read_ModuleItem reads its attributes through a static field table and its
 * children through one readElement call. The ModuleInfo child is required there and every other
 * child is optional. The list readers collect repeated children into vectors, which the Get_
 * functions then scan from the front.
 */
#include "core/profinet/gsdml/GsdmlModules.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

#include <algorithm>

namespace lumicor::gsdml {

bool TModuleItem::Read_ModuleItem(XmlCursor& element, ReadContext& context)
{
    using T = TModuleItem;
    // The extra value 1 on the ModuleIdentNumber entry equals the initializer of
    // FModuleIdentNumber in TModuleItem.
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"ModuleIdentNumber", &T::FModuleIdentNumber, Source::Attribute, 1},
        {"RequiredSchemaVersion", &T::FRequiredSchemaVersion},
        {"PhysicalSubslots", &T::FPhysicalSubslots},
        {"FieldbusType", &T::FFieldbusType},
    };
    return readElement(element, *this, fields, context,
                       requiredChild("ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo),
                       optionalChild("SubslotList", SubslotList, &TSubslotList::Read_SubslotList),
                       optionalChild("VirtualSubmoduleList", VirtualSubmoduleList,
                                &TVirtualSubmoduleList::Read_VirtualSubmoduleList),
                       optionalChild("SystemDefinedSubmoduleList", SystemDefinedSubmoduleList,
                                &TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList),
                       optionalChild("UseableSubmodules", UseableSubmodules,
                                &TUseableSubmodules::Read_UseableSubmodules),
                       optionalChild("Graphics", Graphics, &TGraphics::Read_Graphics));
}

bool TModuleList::Read_ModuleList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("ModuleItem", ModuleItemList, &TModuleItem::Read_ModuleItem));
}

const TModuleItem* TModuleList::Get_ModuleItem(const QString& Module_ID) const
{
    // Linear scan in list order, so with duplicate IDs the first module wins, and an empty list or
    // no match gives null. The pointer points into ModuleItemList and becomes invalid if that
    // vector reallocates.
    const auto found = std::ranges::find_if(ModuleItemList, [&](const auto& item) { return item.FID == Module_ID; });
    return found == ModuleItemList.end() ? nullptr : &*found;
}

bool TSubmoduleList::Read_SubmoduleList(XmlCursor& element, ReadContext& context)
{
    // Both child kinds fill the one SubmoduleList vector, each as its own alternative of the
    // TSubmoduleListEntry variant.
    return readChildren(element, context, items("SubmoduleItem", SubmoduleList, &TSubmoduleItem::Read_SubmoduleItem),
                     items("PortSubmoduleItem", SubmoduleList, &TPortSubmoduleItem::Read_PortSubmoduleItem));
}

const TSubmoduleListEntry* TSubmoduleList::Get_SubmoduleItem(const QString& Submodule_ID) const
{
    // entryId reads FID from whichever alternative the entry holds, so submodules and port
    // submodules are searched together and the first match is returned.
    const auto found = std::ranges::find_if(SubmoduleList, [&](const auto& item) { return entryId(item) == Submodule_ID; });
    return found == SubmoduleList.end() ? nullptr : &*found;
}

}  // namespace lumicor::gsdml

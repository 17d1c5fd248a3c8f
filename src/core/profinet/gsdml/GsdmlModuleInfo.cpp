#include "core/profinet/gsdml/GsdmlModuleInfo.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TFamily::Read_Family(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TFamily> fields[] = {
        {"MainFamily", &TFamily::FMainFamily},
        {"ProductFamily", &TFamily::FProductFamily},
    };
    return readFields(element, *this, fields, context);
}

bool TModuleInfo::Read_ModuleInfo(const pugi::xml_node& element, ReadContext& context)
{
    using T = TModuleInfo;
    static const Field<T> fields[] = {
        {"CategoryRef", &T::FCategoryRef},
        {"SubCategory1Ref", &T::FSubCategory1Ref},
        {"Name", &T::FName, Source::RequiredChildTextId},
        {"InfoText", &T::FInfoText, Source::RequiredChildTextId},
        {"VendorName", &T::FVendorName, Source::ChildValue},
        {"OrderNumber", &T::FOrderNumber, Source::ChildValue},
        {"HardwareRelease", &T::FHardwareRelease, Source::ChildValue},
        {"SoftwareRelease", &T::FSoftwareRelease, Source::ChildValue},
    };
    return readFields(element, *this, fields, context)
           && readOptionalChild(element, "Family", Family, &TFamily::Read_Family, context);
}

bool TSubslotItem::Read_SubslotItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TSubslotItem> fields[] = {
        {"SubslotNumber", &TSubslotItem::FSubslotNumber},
        {"TextId", &TSubslotItem::FTextId},
    };
    return readFields(element, *this, fields, context);
}

bool TSubslotList::Read_SubslotList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("SubslotItem", SubslotItemList, &TSubslotItem::Read_SubslotItem));
}

bool TSubmoduleItemRef::Read_SubmoduleItemRef(const pugi::xml_node& element, ReadContext& context)
{
    using T = TSubmoduleItemRef;
    static const Field<T> fields[] = {
        {"SubmoduleItemTarget", &T::FSubmoduleItemTarget},
        {"AllowedInSubslots", &T::FAllowedInSubslots},
        {"UsedInSubslots", &T::FUsedInSubslots},
        {"FixedInSubslots", &T::FFixedInSubslots},
    };
    return readFields(element, *this, fields, context);
}

bool TUseableSubmodules::Read_UseableSubmodules(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context,
                     items("SubmoduleItemRef", SubmoduleItemRefList, &TSubmoduleItemRef::Read_SubmoduleItemRef));
}

}  // namespace lumicor::gsdml

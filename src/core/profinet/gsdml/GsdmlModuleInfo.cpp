/*
 * Decodes identity texts, the family, subslot names and usable-submodule references from their XML
 * elements into the structs declared alongside. Each element reader builds a function-local static
 * field table once, on its first call. The table pairs an XML name with a member pointer and goes
 * to readElement together with the cursor and the context. The list readers instead call
 * readChildren with items(), which names the repeated child and the vector it fills. Every method
 * returns the helper's bool, so a false result passes up to the reader of the enclosing element.
 */
#include "core/profinet/gsdml/GsdmlModuleInfo.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TFamily::Read_Family(XmlCursor& element, ReadContext& context)
{
    static const Field<TFamily> fields[] = {
        {"MainFamily", &TFamily::FMainFamily},
        {"ProductFamily", &TFamily::FProductFamily},
    };
    return readElement(element, *this, fields, context);
}

bool TModuleInfo::Read_ModuleInfo(XmlCursor& element, ReadContext& context)
{
    using T = TModuleInfo;
    // Name and InfoText are read with RequiredChildTextId, and the vendor, order number and
    // release entries with ChildValue. The two category references use the Field table's default
    // source.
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
    // Family is the only child element read here. It is stored through a unique_ptr member, not
    // inline as in TDeviceFunction.
    return readElement(element, *this, fields, context,
                       optionalChild("Family", Family, &TFamily::Read_Family));
}

bool TSubslotItem::Read_SubslotItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TSubslotItem> fields[] = {
        {"SubslotNumber", &TSubslotItem::FSubslotNumber},
        {"TextId", &TSubslotItem::FTextId},
    };
    return readElement(element, *this, fields, context);
}

bool TSubslotList::Read_SubslotList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("SubslotItem", SubslotItemList, &TSubslotItem::Read_SubslotItem));
}

bool TSubmoduleItemRef::Read_SubmoduleItemRef(XmlCursor& element, ReadContext& context)
{
    using T = TSubmoduleItemRef;
    static const Field<T> fields[] = {
        {"SubmoduleItemTarget", &T::FSubmoduleItemTarget},
        {"AllowedInSubslots", &T::FAllowedInSubslots},
        {"UsedInSubslots", &T::FUsedInSubslots},
        {"FixedInSubslots", &T::FFixedInSubslots},
    };
    return readElement(element, *this, fields, context);
}

bool TUseableSubmodules::Read_UseableSubmodules(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("SubmoduleItemRef", SubmoduleItemRefList, &TSubmoduleItemRef::Read_SubmoduleItemRef));
}

}  // namespace lumicor::gsdml

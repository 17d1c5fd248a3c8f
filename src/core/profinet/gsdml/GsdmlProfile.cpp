/*
 * Decodes the profile header and the profile body into the structs of GsdmlProfile.h.
 * Read_ProfileBody requires the identity, function and application-process children and hands each
 * to its own reader. Those readers descend through readChildren or readElement into list types
 * declared in other headers. Each reader returns false on failure, so the result climbs back up to
 * the body. Header fields are all read as element text, while the identity mixes plain entries
 * with child-value and text-ID sources.
 */
#include "core/profinet/gsdml/GsdmlProfile.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TISO15745Reference::Read_ISO15745Reference(XmlCursor& element, ReadContext& context)
{
    using T = TISO15745Reference;
    // The element named ProfileTechnology is stored in FISO15745Technology.
    static const Field<T> fields[] = {
        {"ISO15745Part", &T::FISO15745Part, Source::ElementText},
        {"ISO15745Edition", &T::FISO15745Edition, Source::ElementText},
        {"ProfileTechnology", &T::FISO15745Technology, Source::ElementText},
    };
    return readElement(element, *this, fields, context);
}

bool TProfileHeader::Read_ProfileHeader(XmlCursor& element, ReadContext& context)
{
    using T = TProfileHeader;
    static const Field<T> fields[] = {
        {"ProfileIdentification", &T::FProfileIdentification, Source::ElementText},
        {"ProfileRevision", &T::FProfileRevision, Source::ElementText},
        {"ProfileName", &T::FProfileName, Source::ElementText},
        {"ProfileSource", &T::FProfileSource, Source::ElementText},
        {"ProfileClassID", &T::FProfileClassID, Source::ElementText},
        {"ProfileDate", &T::FProfileDate, Source::ElementText},
    };
    // IASInterfaceType may repeat and fills a vector of texts. ISO15745Reference is read through
    // child(), neither the required nor the optional form, into a member held by value.
    return readElement(element, *this, fields, context, texts("IASInterfaceType", IASInterfaceType),
                       child("ISO15745Reference", ISO15745Reference, &TISO15745Reference::Read_ISO15745Reference));
}

bool TDeviceIdentity::Read_DeviceIdentity(XmlCursor& element, ReadContext& context)
{
    using T = TDeviceIdentity;
    // The 1 on DeviceID matches FDeviceID's initializer. InfoText uses ChildTextId here, not the
    // RequiredChildTextId that TModuleInfo uses for its InfoText.
    static const Field<T> fields[] = {
        {"VendorID", &T::FVendorID},
        {"DeviceID", &T::FDeviceID, Source::Attribute, 1},
        {"InfoText", &T::FInfoText, Source::ChildTextId},
        {"VendorName", &T::FVendorName, Source::ChildValue},
    };
    return readElement(element, *this, fields, context);
}

bool TDeviceFunction::Read_DeviceFunction(XmlCursor& element, ReadContext& context)
{
    // Family is required here and held inline, whereas TModuleInfo keeps its Family behind a
    // unique_ptr.
    return readChildren(element, context, requiredChild("Family", Family, &TFamily::Read_Family));
}

bool TApplicationProcess::Read_ApplicationProcess(XmlCursor& element, ReadContext& context)
{
    // Every list goes into a unique_ptr member through optionalChild. Only the access point list
    // and the external text list also carry requiredToo.
    return readChildren(
        element, context,
        optionalChild("DeviceAccessPointList", DeviceAccessPointList, &TDeviceAccessPointList::Read_DeviceAccessPointList)
            .requiredToo(),
        optionalChild("ModuleList", ModuleList, &TModuleList::Read_ModuleList),
        optionalChild("SubmoduleList", SubmoduleList, &TSubmoduleList::Read_SubmoduleList),
        optionalChild("ValueList", ValueList, &TValueList::Read_ValueList),
        optionalChild("ChannelDiagList", ChannelDiagList, &TChannelDiagList::Read_ChannelDiagList),
        optionalChild("ChannelProcessAlarmList", ChannelProcessAlarmList,
                      &TChannelProcessAlarmList::Read_ChannelProcessAlarmList),
        optionalChild("UnitDiagTypeList", UnitDiagTypeList, &TUnitDiagTypeList::Read_UnitDiagTypeList),
        optionalChild("LogBookEntryList", LogBookEntryList, &TLogBookEntryList::Read_LogBookEntryList),
        optionalChild("GraphicsList", GraphicsList, &TGraphicsList::Read_GraphicsList),
        optionalChild("CategoryList", CategoryList, &TCategoryList::Read_CategoryList),
        optionalChild("ExternalTextList", ExternalTextList, &TExternalTextList::Read_ExternalTextList).requiredToo());
}

bool TProfileBody::Read_ProfileBody(XmlCursor& element, ReadContext& context)
{
    return readChildren(
        element, context, requiredChild("DeviceIdentity", DeviceIdentity, &TDeviceIdentity::Read_DeviceIdentity),
        requiredChild("DeviceFunction", DeviceFunction, &TDeviceFunction::Read_DeviceFunction),
        requiredChild("ApplicationProcess", ApplicationProcess, &TApplicationProcess::Read_ApplicationProcess));
}

}  // namespace lumicor::gsdml

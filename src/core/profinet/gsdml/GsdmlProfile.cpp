#include "core/profinet/gsdml/GsdmlProfile.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TISO15745Reference::Read_ISO15745Reference(const pugi::xml_node& element, ReadContext& context)
{
    using T = TISO15745Reference;
    static const Field<T> fields[] = {
        {"ISO15745Part", &T::FISO15745Part, Source::ElementText},
        {"ISO15745Edition", &T::FISO15745Edition, Source::ElementText},
        {"ProfileTechnology", &T::FISO15745Technology, Source::ElementText},
    };
    return readFields(element, *this, fields, context);
}

bool TProfileHeader::Read_ProfileHeader(const pugi::xml_node& element, ReadContext& context)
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
    for (const pugi::xml_node& type : element.children("IASInterfaceType"))
        IASInterfaceType.append(QString::fromUtf8(type.text().get()));
    return readFields(element, *this, fields, context)
           && readChild(element, "ISO15745Reference", ISO15745Reference, &TISO15745Reference::Read_ISO15745Reference,
                        context);
}

bool TDeviceIdentity::Read_DeviceIdentity(const pugi::xml_node& element, ReadContext& context)
{
    using T = TDeviceIdentity;
    static const Field<T> fields[] = {
        {"VendorID", &T::FVendorID},
        {"DeviceID", &T::FDeviceID, Source::Attribute, 1},
        {"InfoText", &T::FInfoText, Source::ChildTextId},
        {"VendorName", &T::FVendorName, Source::ChildValue},
    };
    return readFields(element, *this, fields, context);
}

bool TDeviceFunction::Read_DeviceFunction(const pugi::xml_node& element, ReadContext& context)
{
    return readRequiredChild(element, "Family", Family, &TFamily::Read_Family, context);
}

bool TApplicationProcess::Read_ApplicationProcess(const pugi::xml_node& element, ReadContext& context)
{
    const auto present = [&](const char* name) {
        return element.child(name)
               || context.fail(element, QStringLiteral("required element \"%1\" is missing").arg(QLatin1String(name)));
    };
    return present("DeviceAccessPointList")
           && readOptionalChild(element, "DeviceAccessPointList", DeviceAccessPointList,
                             &TDeviceAccessPointList::Read_DeviceAccessPointList, context)
           && readOptionalChild(element, "ModuleList", ModuleList, &TModuleList::Read_ModuleList, context)
           && readOptionalChild(element, "SubmoduleList", SubmoduleList, &TSubmoduleList::Read_SubmoduleList, context)
           && readOptionalChild(element, "ValueList", ValueList, &TValueList::Read_ValueList, context)
           && readOptionalChild(element, "ChannelDiagList", ChannelDiagList, &TChannelDiagList::Read_ChannelDiagList,
                                context)
           && readOptionalChild(element, "ChannelProcessAlarmList", ChannelProcessAlarmList,
                                &TChannelProcessAlarmList::Read_ChannelProcessAlarmList, context)
           && readOptionalChild(element, "UnitDiagTypeList", UnitDiagTypeList,
                                &TUnitDiagTypeList::Read_UnitDiagTypeList, context)
           && readOptionalChild(element, "LogBookEntryList", LogBookEntryList,
                                &TLogBookEntryList::Read_LogBookEntryList, context)
           && readOptionalChild(element, "GraphicsList", GraphicsList, &TGraphicsList::Read_GraphicsList, context)
           && readOptionalChild(element, "CategoryList", CategoryList, &TCategoryList::Read_CategoryList, context)
           && present("ExternalTextList")
           && readOptionalChild(element, "ExternalTextList", ExternalTextList,
                                &TExternalTextList::Read_ExternalTextList, context);
}

bool TProfileBody::Read_ProfileBody(const pugi::xml_node& element, ReadContext& context)
{
    return readRequiredChild(element, "DeviceIdentity", DeviceIdentity, &TDeviceIdentity::Read_DeviceIdentity, context)
           && readRequiredChild(element, "DeviceFunction", DeviceFunction, &TDeviceFunction::Read_DeviceFunction, context)
           && readRequiredChild(element, "ApplicationProcess", ApplicationProcess,
                                &TApplicationProcess::Read_ApplicationProcess, context);
}

}  // namespace lumicor::gsdml

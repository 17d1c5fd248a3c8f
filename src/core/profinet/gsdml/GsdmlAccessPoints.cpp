#include "core/profinet/gsdml/GsdmlAccessPoints.h"

#include "core/profinet/gsdml/Gsdml.h"
#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

#include <algorithm>

namespace lumicor::gsdml {

bool TCertificationInfo::Read_CertificationInfo(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TCertificationInfo> fields[] = {
        {"ConformanceClass", &TCertificationInfo::FConformanceClass},
        {"ApplicationClass", &TCertificationInfo::FApplicationClass},
        {"NetloadClass", &TCertificationInfo::FNetloadClass},
    };
    return readFields(element, *this, fields, context);
}

bool TIOConfigData::Read_IOConfigData(const pugi::xml_node& element, ReadContext& context)
{
    using T = TIOConfigData;
    static const Field<T> fields[] = {
        {"MaxInputLength", &T::FMaxInputLength},
        {"MaxOutputLength", &T::FMaxOutputLength},
        {"MaxDataLength", &T::FMaxDataLength},
        {"ApplicationLengthIncludesIOxS", &T::FApplicationLengthIncludesIOxS},
        {"MaxApplicationInputLength", &T::FMaxApplicationInputLength},
        {"MaxApplicationOutputLength", &T::FMaxApplicationOutputLength},
        {"MaxApplicationDataLength", &T::FMaxApplicationDataLength},
    };
    return readFields(element, *this, fields, context);
}

bool TModulesItemRef::Read_ModuleItemRef(const pugi::xml_node& element, ReadContext& context)
{
    using T = TModulesItemRef;
    static const Field<T> fields[] = {
        {"ModuleItemTarget", &T::FModuleItemTarget},
        {"AllowedInSlots", &T::FAllowedInSlots},
        {"UsedInSlots", &T::FUsedInSlots},
        {"FixedInSlots", &T::FFixedInSlots},
    };
    return readFields(element, *this, fields, context);
}

bool TUseableModules::Read_UseableModules(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("ModuleItemRef", ModuleItemRefList, &TModulesItemRef::Read_ModuleItemRef));
}

bool TRequest::Read_Request(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TRequest> fields[] = {
        {"API", &TRequest::FAPI},
        {"APStructureIdentifier", &TRequest::FAPStructureIdentifier},
    };
    return readFields(element, *this, fields, context);
}

bool TARVendorBlock::Read_ARVendorBlock(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("Request", RequestList, &TRequest::Read_Request));
}

bool TSlotItem::Read_SlotItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TSlotItem> fields[] = {
        {"SlotNumber", &TSlotItem::FSlotNumber},
        {"TextId", &TSlotItem::FTextId},
    };
    return readFields(element, *this, fields, context);
}

bool TSlotList::Read_SlotList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("SlotItem", SlotItemList, &TSlotItem::Read_SlotItem));
}

bool TSlotGroup::Read_SlotGroup(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TSlotGroup> fields[] = {
        {"SlotList", &TSlotGroup::FSlotList},
        {"Name", &TSlotGroup::FName},
        {"InfoText", &TSlotGroup::FInfoText},
    };
    return readFields(element, *this, fields, context);
}

bool TSlotGroups::Read_SlotGroups(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("SlotGroup", SlotGroupList, &TSlotGroup::Read_SlotGroup));
}

bool TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TFieldbusIntegrationSlots> fields[] = {
        {"MaxSupported", &TFieldbusIntegrationSlots::FMaxSupported, Source::Attribute, 1},
        {"Range", &TFieldbusIntegrationSlots::FRange},
    };
    return readFields(element, *this, fields, context);
}

bool TTimingPropertiesAppRel::Read_TimingProperties(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TTimingPropertiesAppRel> fields[] = {
        {"SendClock", &TTimingPropertiesAppRel::FSendClock},
        {"ReductionRatio", &TTimingPropertiesAppRel::FReductionRatio},
    };
    return readFields(element, *this, fields, context);
}

bool TApplicationRelations::Read_ApplicationRelations(const pugi::xml_node& element, ReadContext& context)
{
    using T = TApplicationRelations;
    static const Field<T> fields[] = {
        {"AR_BlockVersion", &T::FAR_BlockVersion},
        {"IOCR_BlockVersion", &T::FIOCR_BlockVersion},
        {"AlarmCR_BlockVersion", &T::FAlarmCR_BlockVersion},
        {"SubmoduleDataBlockVersion", &T::FSubmoduleDataBlockVersion},
    };
    return readFields(element, *this, fields, context)
           && readOptionalChild(element, "TimingProperties", TimingProperties,
                                &TTimingPropertiesAppRel::Read_TimingProperties, context);
}

bool TSystemRedundancy::Read_SystemRedundancy(const pugi::xml_node& element, ReadContext& context)
{
    using T = TSystemRedundancy;
    static const Field<T> fields[] = {
        {"DeviceType", &T::FDeviceType},
        {"MaxSwitchOverTime", &T::FMaxSwitchOverTime, Source::Attribute, 1},
        {"PrimaryAR_OnBothNAPsSupported", &T::FPrimaryAR_OnBothNAPsSupported},
        {"RT_InputOnBackupAR_Supported", &T::FRT_InputOnBackupAR_Supported},
        {"NumberOfAR_Sets", &T::FNumberOfAR_Sets, Source::Attribute, 1},
        {"MinRDHT", &T::FMinRDHT, Source::Attribute, 1},
        {"DataInvalidOnBackupAR_Supported", &T::FDataInvalidOnBackupAR_Supported},
        {"S2MaxInputOnBackupDelay", &T::FS2MaxInputOnBackupDelay, Source::Attribute, 1},
        {"R2MaxInputOnBackupDelay", &T::FR2MaxInputOnBackupDelay, Source::Attribute, 1},
    };
    return readFields(element, *this, fields, context);
}

bool TDeviceAccessPointItem::Read_DeviceAccessPointItem(const pugi::xml_node& element, ReadContext& context)
{
    using T = TDeviceAccessPointItem;
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"ModuleIdentNumber", &T::FModuleIdentNumber, Source::Attribute, 1},
        {"PNIO_Version", &T::FPNIO_Version},
        {"PhysicalSlots", &T::FPhysicalSlots},
        {"MinDeviceInterval", &T::FMinDeviceInterval},
        {"ImplementationType", &T::FImplementationType},
        {"DNS_CompatibleName", &T::FDNS_CompatibleName},
        {"AddressAssignment", &T::FAddressAssignment},
        {"AllowedInSlots", &T::FAllowedInSlots},
        {"FixedInSlots", &T::FFixedInSlots},
        {"ObjectUUID_LocalIndex", &T::FObjectUUID_LocalIndex},
        {"RequiredSchemaVersion", &T::FRequiredSchemaVersion},
        {"MultipleWriteSupported", &T::FMultipleWriteSupported},
        {"IOXS_Required", &T::FIOXS_Required},
        {"PhysicalSubslots", &T::FPhysicalSubslots},
        {"RemoteApplicationTimeout", &T::FRemoteApplicationTimeout},
        {"MaxSupportedRecordSize", &T::FMaxSupportedRecordSize},
        {"PowerOnToCommReady", &T::FPowerOnToCommReady},
        {"ParameterizationSpeedupSupported", &T::FParameterizationSpeedupSupported},
        {"NameOfStationNotTransferable", &T::FNameOfStationNotTransferable},
        {"SharedDeviceSupported", &T::FSharedDeviceSupported},
        {"SharedInputSupported", &T::FSharedInputSupported},
        {"DeviceAccessSupported", &T::FDeviceAccessSupported},
        {"NumberOfDeviceAccessAR", &T::FNumberOfDeviceAccessAR},
        {"NumberOfImplicitAR", &T::FNumberOfImplicitAR},
        {"WebServer", &T::FWebServer},
        {"AutoConfigurationSupported", &T::FAutoConfigurationSupported},
        {"CIR_Supported", &T::FCIR_Supported},
        {"PrmBeginPrmEndSequenceSupported", &T::FPrmBeginPrmEndSequenceSupported},
        {"LLDP_NoD_Supported", &T::FLLDP_NoD_Supported},
        {"ResetToFactoryModes", &T::FResetToFactoryModes},
        {"IO_SupervisorSupported", &T::FIO_SupervisorSupported},
        {"CheckDeviceID_Allowed", &T::FCheckDeviceID_Allowed},
        {"PROFIenergyASE_Supported", &T::FPROFIenergyASE_Supported},
        {"AdaptsRealIdentification", &T::FAdaptsRealIdentification},
        {"NumberOfSubmodules", &T::FNumberOfSubmodules},
        {"AssetManagement", &T::FAssetManagement, Source::ChildPresent},
    };
    if (!readFields(element, *this, fields, context)
        || !readRequiredChild(element, "ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo, context))
        return false;
    // Past the module info, only a missing IO configuration fails the access point; the other
    // children are read as far as they go.
    context.ignoreResult(readOptionalChild(element, "CertificationInfo", CertificationInfo,
                                           &TCertificationInfo::Read_CertificationInfo, context));
    context.ignoreResult(readOptionalChild(element, "SubslotList", SubslotList, &TSubslotList::Read_SubslotList, context));
    if (!readRequiredChild(element, "IOConfigData", IOConfigData, &TIOConfigData::Read_IOConfigData, context))
        return false;
    context.ignoreResult(
        readOptionalChild(element, "UseableModules", UseableModules, &TUseableModules::Read_UseableModules, context));
    context.ignoreResult(
        readOptionalChild(element, "ARVendorBlock", ARVendorBlock, &TARVendorBlock::Read_ARVendorBlock, context));
    context.ignoreResult(readOptionalChild(element, "VirtualSubmoduleList", VirtualSubmoduleList,
                                           &TVirtualSubmoduleList::Read_VirtualSubmoduleList, context));
    context.ignoreResult(readOptionalChild(element, "SystemDefinedSubmoduleList", SystemDefinedSubmoduleList,
                                           &TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList, context));
    context.ignoreResult(readOptionalChild(element, "Graphics", Graphics, &TGraphics::Read_Graphics, context));
    context.ignoreResult(readOptionalChild(element, "ApplicationRelations", ApplicationRelations,
                                           &TApplicationRelations::Read_ApplicationRelations, context));
    context.ignoreResult(readOptionalChild(element, "SystemRedundancy", SystemRedundancy,
                                           &TSystemRedundancy::Read_SystemRedundancy, context));
    context.ignoreResult(readOptionalChild(element, "UseableSubmodules", UseableSubmodules,
                                           &TUseableSubmodules::Read_UseableSubmodules, context));
    context.ignoreResult(readOptionalChild(element, "SlotList", SlotList, &TSlotList::Read_SlotList, context));
    context.ignoreResult(readOptionalChild(element, "SlotGroups", SlotGroups, &TSlotGroups::Read_SlotGroups, context));
    context.ignoreResult(readOptionalChild(element, "FieldbusIntegrationSlots", FieldbusIntegrationSlots,
                                           &TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots, context));
    return true;
}

QString TDeviceAccessPointItem::Get_SubslotName(int SubSlotNum) const
{
    if (!SubslotList)
        return {};
    const auto found = std::ranges::find_if(SubslotList->SubslotItemList, [SubSlotNum](const TSubslotItem& item) {
        return item.FSubslotNumber == SubSlotNum;
    });
    return found == SubslotList->SubslotItemList.end() ? QString() : found->FTextId;
}

bool TDeviceAccessPointList::Read_DeviceAccessPointList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context,
                     items("DeviceAccessPointItem", DevAccPointItemList, &TDeviceAccessPointItem::Read_DeviceAccessPointItem));
}

int TDeviceAccessPointList::Get_Index_DevAccPointItem(const QString& Name_Device) const
{
    const auto found = std::ranges::find(DevAccPointItemList, Name_Device, &TDeviceAccessPointItem::FID);
    return found == DevAccPointItemList.end() ? -1 : int(found - DevAccPointItemList.begin());
}

namespace {

const TDeviceAccessPointItem* findAccessPoint(const std::vector<TDeviceAccessPointItem>& list, const QString& DeviceCategoryRef,
                                              const TGSDML& GSDML, const auto& nameMatches)
{
    const auto found = std::ranges::find_if(list, [&](const TDeviceAccessPointItem& item) {
        return nameMatches(item.ModuleInfo.FName)
               && (DeviceCategoryRef.isEmpty()
                   || GSDML.GetString_ExternalTextList(item.ModuleInfo.FCategoryRef) == DeviceCategoryRef);
    });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

const TDeviceAccessPointItem* TDeviceAccessPointList::Get_DeviceAccessPointItem(const QString& Name_Device,
                                                                                const QString& DeviceCategoryRef,
                                                                                const TGSDML& GSDML) const
{
    return findAccessPoint(DevAccPointItemList, DeviceCategoryRef, GSDML, [&](const QString& nameId) {
        return GSDML.GetString_ExternalTextList(nameId) == Name_Device;
    });
}

const TDeviceAccessPointItem* TDeviceAccessPointList::Get_DeviceAccessPointItemByID(const QString& Name_Device,
                                                                                    const QString& DeviceCategoryRef,
                                                                                    const TGSDML& GSDML) const
{
    return findAccessPoint(DevAccPointItemList, DeviceCategoryRef, GSDML,
                           [&](const QString& nameId) { return nameId == Name_Device; });
}

}  // namespace lumicor::gsdml

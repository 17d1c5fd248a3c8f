/*
 * Reads the device access point part of a GSDML description into its model types, and finds access
 * points after decoding. A reader either passes a static field table to readElement, whose rows
 * pair an XML name with the member it fills, or hands a repeated child to readChildren through
 * items, which fills a list from the children of that name. Composite readers add child readers
 * built with requiredChild and optionalChild; ignoringFailure marks those whose failure does not
 * fail the parent. The lookups walk DevAccPointItemList and resolve names and categories through
 * the file's external text list.
 */
#include "core/profinet/gsdml/GsdmlAccessPoints.h"

#include "core/profinet/gsdml/Gsdml.h"
#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

#include <algorithm>

namespace lumicor::gsdml {

// Reached from the access point as an optional child; a failure here is ignored there.
bool TCertificationInfo::Read_CertificationInfo(XmlCursor& element, ReadContext& context)
{
    // Static local tables are built once, and C++ makes that first initialisation thread-safe,
    // which matters because files are decoded on several threads at once. After that they are only
    // read.
    static const Field<TCertificationInfo> fields[] = {
        {"ConformanceClass", &TCertificationInfo::FConformanceClass},
        {"ApplicationClass", &TCertificationInfo::FApplicationClass},
        {"NetloadClass", &TCertificationInfo::FNetloadClass},
    };
    return readElement(element, *this, fields, context);
}

// One of the two required children of an access point: if this reader fails, the access point
// fails.
bool TIOConfigData::Read_IOConfigData(XmlCursor& element, ReadContext& context)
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
    // The table has only field rows and no child readers, so nothing below IOConfigData is read.
    return readElement(element, *this, fields, context);
}

bool TModulesItemRef::Read_ModuleItemRef(XmlCursor& element, ReadContext& context)
{
    using T = TModulesItemRef;
    static const Field<T> fields[] = {
        {"ModuleItemTarget", &T::FModuleItemTarget},
        {"AllowedInSlots", &T::FAllowedInSlots},
        {"UsedInSlots", &T::FUsedInSlots},
        {"FixedInSlots", &T::FFixedInSlots},
    };
    return readElement(element, *this, fields, context);
}

bool TUseableModules::Read_UseableModules(XmlCursor& element, ReadContext& context)
{
    // Each ModuleItemRef child is read by Read_ModuleItemRef into an entry of ModuleItemRefList.
    return readChildren(element, context, items("ModuleItemRef", ModuleItemRefList, &TModulesItemRef::Read_ModuleItemRef));
}

bool TRequest::Read_Request(XmlCursor& element, ReadContext& context)
{
    static const Field<TRequest> fields[] = {
        {"API", &TRequest::FAPI},
        {"APStructureIdentifier", &TRequest::FAPStructureIdentifier},
    };
    return readElement(element, *this, fields, context);
}

bool TARVendorBlock::Read_ARVendorBlock(XmlCursor& element, ReadContext& context)
{
    // The same list pattern as UseableModules, for the Request children of an ARVendorBlock.
    return readChildren(element, context, items("Request", RequestList, &TRequest::Read_Request));
}

bool TSlotItem::Read_SlotItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TSlotItem> fields[] = {
        {"SlotNumber", &TSlotItem::FSlotNumber},
        {"TextId", &TSlotItem::FTextId},
    };
    return readElement(element, *this, fields, context);
}

bool TSlotList::Read_SlotList(XmlCursor& element, ReadContext& context)
{
    // This is the SlotList read as a child element of the access point; TSlotGroup instead reads a
    // SlotList as a field row.
    return readChildren(element, context, items("SlotItem", SlotItemList, &TSlotItem::Read_SlotItem));
}

bool TSlotGroup::Read_SlotGroup(XmlCursor& element, ReadContext& context)
{
    // Here SlotList is a field of the group, not the TSlotList child type.
    static const Field<TSlotGroup> fields[] = {
        {"SlotList", &TSlotGroup::FSlotList},
        {"Name", &TSlotGroup::FName},
        {"InfoText", &TSlotGroup::FInfoText},
    };
    return readElement(element, *this, fields, context);
}

bool TSlotGroups::Read_SlotGroups(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("SlotGroup", SlotGroupList, &TSlotGroup::Read_SlotGroup));
}

bool TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots(XmlCursor& element, ReadContext& context)
{
    // MaxSupported carries an explicit Source::Attribute and a fourth argument, the form several
    // TSystemRedundancy rows also use; Range is a plain row.
    static const Field<TFieldbusIntegrationSlots> fields[] = {
        {"MaxSupported", &TFieldbusIntegrationSlots::FMaxSupported, Source::Attribute, 1},
        {"Range", &TFieldbusIntegrationSlots::FRange},
    };
    return readElement(element, *this, fields, context);
}

bool TTimingPropertiesAppRel::Read_TimingProperties(XmlCursor& element, ReadContext& context)
{
    static const Field<TTimingPropertiesAppRel> fields[] = {
        {"SendClock", &TTimingPropertiesAppRel::FSendClock},
        {"ReductionRatio", &TTimingPropertiesAppRel::FReductionRatio},
    };
    return readElement(element, *this, fields, context);
}

bool TApplicationRelations::Read_ApplicationRelations(XmlCursor& element, ReadContext& context)
{
    using T = TApplicationRelations;
    static const Field<T> fields[] = {
        {"AR_BlockVersion", &T::FAR_BlockVersion},
        {"IOCR_BlockVersion", &T::FIOCR_BlockVersion},
        {"AlarmCR_BlockVersion", &T::FAlarmCR_BlockVersion},
        {"SubmoduleDataBlockVersion", &T::FSubmoduleDataBlockVersion},
    };
    // Unlike the access point's optional children, TimingProperties is not marked ignoringFailure,
    // so its failure fails ApplicationRelations. The access point in turn ignores a failed
    // ApplicationRelations.
    return readElement(element, *this, fields, context,
                       optionalChild("TimingProperties", TimingProperties,
                                &TTimingPropertiesAppRel::Read_TimingProperties));
}

bool TSystemRedundancy::Read_SystemRedundancy(XmlCursor& element, ReadContext& context)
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
    // Read as an optional child of the access point, whose decode goes on when this fails.
    return readElement(element, *this, fields, context);
}

// An access point is read from this field table plus fifteen child readers, of which only
// ModuleInfo and IOConfigData are required.
bool TDeviceAccessPointItem::Read_DeviceAccessPointItem(XmlCursor& element, ReadContext& context)
{
    using T = TDeviceAccessPointItem;
    // AssetManagement is the only row of this table read with Source::ChildPresent; five rows give
    // Source::Attribute with a fourth argument.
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
    // Besides the module info, only a missing IO configuration fails the access point; the other
    // children are read as far as they go.
    return readElement(
        element, *this, fields, context, requiredChild("ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo),
        optionalChild("CertificationInfo", CertificationInfo, &TCertificationInfo::Read_CertificationInfo)
            .ignoringFailure(),
        optionalChild("SubslotList", SubslotList, &TSubslotList::Read_SubslotList).ignoringFailure(),
        requiredChild("IOConfigData", IOConfigData, &TIOConfigData::Read_IOConfigData),
        optionalChild("UseableModules", UseableModules, &TUseableModules::Read_UseableModules).ignoringFailure(),
        optionalChild("ARVendorBlock", ARVendorBlock, &TARVendorBlock::Read_ARVendorBlock).ignoringFailure(),
        optionalChild("VirtualSubmoduleList", VirtualSubmoduleList, &TVirtualSubmoduleList::Read_VirtualSubmoduleList)
            .ignoringFailure(),
        optionalChild("SystemDefinedSubmoduleList", SystemDefinedSubmoduleList,
                      &TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList)
            .ignoringFailure(),
        optionalChild("Graphics", Graphics, &TGraphics::Read_Graphics).ignoringFailure(),
        optionalChild("ApplicationRelations", ApplicationRelations, &TApplicationRelations::Read_ApplicationRelations)
            .ignoringFailure(),
        optionalChild("SystemRedundancy", SystemRedundancy, &TSystemRedundancy::Read_SystemRedundancy).ignoringFailure(),
        optionalChild("UseableSubmodules", UseableSubmodules, &TUseableSubmodules::Read_UseableSubmodules)
            .ignoringFailure(),
        optionalChild("SlotList", SlotList, &TSlotList::Read_SlotList).ignoringFailure(),
        optionalChild("SlotGroups", SlotGroups, &TSlotGroups::Read_SlotGroups).ignoringFailure(),
        optionalChild("FieldbusIntegrationSlots", FieldbusIntegrationSlots,
                      &TFieldbusIntegrationSlots::Read_FieldbusIntegrationSlots)
            .ignoringFailure());
}

QString TDeviceAccessPointItem::Get_SubslotName(int SubSlotNum) const
{
    // No subslot list gives an empty name, as does a number not found in it.
    if (!SubslotList)
        return {};
    const auto found = std::ranges::find_if(SubslotList->SubslotItemList, [SubSlotNum](const TSubslotItem& item) {
        return item.FSubslotNumber == SubSlotNum;
    });
    // The raw TextId comes back, not its text; a caller that shows it must pass it through
    // GetString_ExternalTextList.
    return found == SubslotList->SubslotItemList.end() ? QString() : found->FTextId.toQString();
}

bool TDeviceAccessPointList::Read_DeviceAccessPointList(XmlCursor& element, ReadContext& context)
{
    // DevAccPointItemList holds the items that every lookup below searches.
    return readChildren(element, context, items("DeviceAccessPointItem", DevAccPointItemList, &TDeviceAccessPointItem::Read_DeviceAccessPointItem));
}

int TDeviceAccessPointList::Get_Index_DevAccPointItem(const QString& Name_Device) const
{
    // The comparison is exact and the first match wins: with items "DAP1" and "DAP2", "DAP2" gives
    // 1 and "dap2" gives -1.
    const auto found = std::ranges::find_if(DevAccPointItemList, [&](const auto& item) { return item.FID == Name_Device; });
    return found == DevAccPointItemList.end() ? -1 : int(found - DevAccPointItemList.begin());
}

namespace {

// The returned pointer points into the list, which stays unchanged once the description is
// decoded.
const TDeviceAccessPointItem* findAccessPoint(const std::vector<TDeviceAccessPointItem>& list, const QString& DeviceCategoryRef,
                                              const TGSDML& GSDML, const auto& nameMatches)
{
    const auto found = std::ranges::find_if(list, [&](const TDeviceAccessPointItem& item) {
        // An empty DeviceCategoryRef accepts any category. Otherwise the item's category reference
        // is resolved through the text list before it is compared, so an unresolved ID is compared
        // as itself.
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
    // Compares the resolved name: an item whose name ID "T_DAP1" has the primary text "Device A"
    // is found by "Device A", but not by "T_DAP1" unless the file has no such text.
    return findAccessPoint(DevAccPointItemList, DeviceCategoryRef, GSDML, [&](const TText& nameId) {
        return GSDML.GetString_ExternalTextList(nameId) == Name_Device;
    });
}

const TDeviceAccessPointItem* TDeviceAccessPointList::Get_DeviceAccessPointItemByID(const QString& Name_Device,
                                                                                    const QString& DeviceCategoryRef,
                                                                                    const TGSDML& GSDML) const
{
    // Compares the raw name ID instead, so the same item is found by "T_DAP1" whatever its text
    // says.
    return findAccessPoint(DevAccPointItemList, DeviceCategoryRef, GSDML,
                           [&](const TText& nameId) { return nameId == Name_Device; });
}

}  // namespace lumicor::gsdml

/*
 * Holds what is read for a device's access points: one TDeviceAccessPointItem per access point,
 * collected in TDeviceAccessPointList, each made of plain fields plus child structures it owns.
 * Every struct fills itself through its Read_ method from an XmlCursor on its element, sharing one
 * ReadContext, and reports success as a bool. Children held by value always exist with their
 * initial values, while those held by std::unique_ptr may be null, so callers test them before
 * use. The list's lookups give an index or a pointer, so callers must handle -1 and null.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlInterface.h"
#include "core/profinet/gsdml/GsdmlModuleInfo.h"
#include "core/profinet/gsdml/GsdmlSubmodules.h"
#include "core/profinet/gsdml/GsdmlTexts.h"

#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <memory>
#include <vector>

// Device access points: the head modules a device is addressed through.
namespace lumicor::gsdml {

// Only declared here, since the list's lookups use it solely by const reference to resolve name
// and category texts.
class TGSDML;

// The three classes are kept as text, not converted to numbers.
struct TCertificationInfo {
    TText FConformanceClass;
    TText FApplicationClass;
    TText FNetloadClass;
    bool Read_CertificationInfo(XmlCursor& element, ReadContext& context);
};

// Every limit is unsigned 16-bit, so none can exceed 65535, and each starts at zero.
struct TIOConfigData {
    quint16 FMaxInputLength = 0;
    quint16 FMaxOutputLength = 0;
    quint16 FMaxDataLength = 0;
    bool FApplicationLengthIncludesIOxS = false;
    quint16 FMaxApplicationInputLength = 0;
    quint16 FMaxApplicationOutputLength = 0;
    quint16 FMaxApplicationDataLength = 0;
    bool Read_IOConfigData(XmlCursor& element, ReadContext& context);
};

// The three slot fields stay as raw text, unparsed here.
struct TModulesItemRef {
    TText FModuleItemTarget;
    TText FAllowedInSlots;
    TText FUsedInSlots;
    TText FFixedInSlots;
    bool Read_ModuleItemRef(XmlCursor& element, ReadContext& context);
};

// An empty list here and a null UseableModules on the access point are distinct states.
struct TUseableModules {
    std::vector<TModulesItemRef> ModuleItemRefList;
    bool Read_UseableModules(XmlCursor& element, ReadContext& context);
};

// Both values start at zero; the API is 32-bit, the structure identifier 16-bit.
struct TRequest {
    quint32 FAPI = 0;
    quint16 FAPStructureIdentifier = 0;
    bool Read_Request(XmlCursor& element, ReadContext& context);
};

struct TARVendorBlock {
    std::vector<TRequest> RequestList;
    bool Read_ARVendorBlock(XmlCursor& element, ReadContext& context);
};

struct TSlotItem {
    quint16 FSlotNumber = 0;
    TText FTextId;
    bool Read_SlotItem(XmlCursor& element, ReadContext& context);
};

// Items are kept in a vector, so nothing here stops two items from sharing a slot number.
struct TSlotList {
    std::vector<TSlotItem> SlotItemList;
    bool Read_SlotList(XmlCursor& element, ReadContext& context);
};

// FSlotList is held as text, not as references into TSlotList.
struct TSlotGroup {
    TText FSlotList;
    TText FName;
    TText FInfoText;
    bool Read_SlotGroup(XmlCursor& element, ReadContext& context);
};

struct TSlotGroups {
    std::vector<TSlotGroup> SlotGroupList;
    bool Read_SlotGroups(XmlCursor& element, ReadContext& context);
};

// FMaxSupported starts at 1 rather than 0, and FRange stays as text.
struct TFieldbusIntegrationSlots {
    quint16 FMaxSupported = 1;
    TText FRange;
    bool Read_FieldbusIntegrationSlots(XmlCursor& element, ReadContext& context);
};

// The "TimingProperties" element under an access point's "ApplicationRelations".
struct TTimingPropertiesAppRel {
    // Both defaults are held as text: a send clock of "32" and ten reduction ratios separated by
    // spaces.
    TText FSendClock = "32";
    TText FReductionRatio = "1 2 4 8 16 32 64 128 256 512";
    bool Read_TimingProperties(XmlCursor& element, ReadContext& context);
};

// The "ApplicationRelations" element of an access point.
struct TApplicationRelations {
    // The block versions start at zero; TimingProperties is owned here and may be null.
    quint16 FAR_BlockVersion = 0;
    quint16 FIOCR_BlockVersion = 0;
    quint16 FAlarmCR_BlockVersion = 0;
    quint16 FSubmoduleDataBlockVersion = 0;
    std::unique_ptr<TTimingPropertiesAppRel> TimingProperties;
    bool Read_ApplicationRelations(XmlCursor& element, ReadContext& context);
};

// Every numeric field here starts at 1 rather than 0, and FNumberOfAR_Sets is 8-bit, so at most
// 255.
struct TSystemRedundancy {
    TText FDeviceType;
    quint16 FMaxSwitchOverTime = 1;
    bool FPrimaryAR_OnBothNAPsSupported = false;
    bool FRT_InputOnBackupAR_Supported = false;
    quint8 FNumberOfAR_Sets = 1;
    quint16 FMinRDHT = 1;
    bool FDataInvalidOnBackupAR_Supported = false;
    quint16 FS2MaxInputOnBackupDelay = 1;
    quint16 FR2MaxInputOnBackupDelay = 1;
    bool Read_SystemRedundancy(XmlCursor& element, ReadContext& context);
};

// ModuleInfo and IOConfigData are held by value and always exist, while each unique_ptr child owns
// its object and may be null; those members make the struct movable but not copyable.
struct TDeviceAccessPointItem {
    TText FID;
    quint32 FModuleIdentNumber = 0;
    TText FPNIO_Version;
    TText FPhysicalSlots;
    quint16 FMinDeviceInterval = 0;
    TText FImplementationType;
    TText FDNS_CompatibleName;
    TText FAddressAssignment;
    TText FAllowedInSlots;
    // FFixedInSlots starts as "0", unlike the other slot texts, which have no initializer.
    TText FFixedInSlots = "0";
    quint16 FObjectUUID_LocalIndex = 0;
    TText FRequiredSchemaVersion;
    bool FMultipleWriteSupported = false;
    bool FIOXS_Required = false;
    TText FPhysicalSubslots;
    quint16 FRemoteApplicationTimeout = 0;
    quint32 FMaxSupportedRecordSize = 0;
    quint32 FPowerOnToCommReady = 0;
    bool FParameterizationSpeedupSupported = false;
    bool FNameOfStationNotTransferable = false;
    bool FSharedDeviceSupported = false;
    bool FSharedInputSupported = false;
    bool FDeviceAccessSupported = false;
    // Both AR counts are 8-bit, so neither can exceed 255.
    quint8 FNumberOfDeviceAccessAR = 0;
    quint8 FNumberOfImplicitAR = 0;
    TText FWebServer;
    bool FAutoConfigurationSupported = false;
    bool FCIR_Supported = false;
    bool FPrmBeginPrmEndSequenceSupported = false;
    bool FLLDP_NoD_Supported = false;
    TText FResetToFactoryModes;
    bool FIO_SupervisorSupported = false;
    bool FCheckDeviceID_Allowed = false;
    bool FPROFIenergyASE_Supported = false;
    bool FAdaptsRealIdentification = false;
    quint32 FNumberOfSubmodules = 0;
    bool FAssetManagement = false;  // an "AssetManagement" child exists

    TModuleInfo ModuleInfo;
    std::unique_ptr<TCertificationInfo> CertificationInfo;
    std::unique_ptr<TSubslotList> SubslotList;
    TIOConfigData IOConfigData;
    std::unique_ptr<TUseableModules> UseableModules;
    std::unique_ptr<TARVendorBlock> ARVendorBlock;
    std::unique_ptr<TVirtualSubmoduleList> VirtualSubmoduleList;
    std::unique_ptr<TSystemDefinedSubmoduleList> SystemDefinedSubmoduleList;
    std::unique_ptr<TGraphics> Graphics;
    std::unique_ptr<TApplicationRelations> ApplicationRelations;
    std::unique_ptr<TSystemRedundancy> SystemRedundancy;
    std::unique_ptr<TUseableSubmodules> UseableSubmodules;
    std::unique_ptr<TSlotList> SlotList;
    std::unique_ptr<TSlotGroups> SlotGroups;
    std::unique_ptr<TFieldbusIntegrationSlots> FieldbusIntegrationSlots;

    bool Read_DeviceAccessPointItem(XmlCursor& element, ReadContext& context);
    // Text ID of the subslot with that number; empty without a subslot list or such a subslot.
    QString Get_SubslotName(int SubSlotNum) const;
};

struct TDeviceAccessPointList {
    std::vector<TDeviceAccessPointItem> DevAccPointItemList;
    bool Read_DeviceAccessPointList(XmlCursor& element, ReadContext& context);

    // Position of the first access point with that ID; -1 when none.
    int Get_Index_DevAccPointItem(const QString& Name_Device) const;
    // The first access point whose name text (resolved through GSDML) is Name_Device and, unless
    // DeviceCategoryRef is empty, whose resolved category is DeviceCategoryRef; null when none.
    const TDeviceAccessPointItem* Get_DeviceAccessPointItem(const QString& Name_Device, const QString& DeviceCategoryRef,
                                                            const TGSDML& GSDML) const;
    // As above, but Name_Device is compared with the name's text ID itself.
    const TDeviceAccessPointItem* Get_DeviceAccessPointItemByID(const QString& Name_Device,
                                                                const QString& DeviceCategoryRef,
                                                                const TGSDML& GSDML) const;
};

}  // namespace lumicor::gsdml

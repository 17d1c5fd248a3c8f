#pragma once

#include "core/profinet/gsdml/GsdmlInterface.h"
#include "core/profinet/gsdml/GsdmlModuleInfo.h"
#include "core/profinet/gsdml/GsdmlSubmodules.h"
#include "core/profinet/gsdml/GsdmlTexts.h"

#include <QString>
#include <memory>
#include <vector>

// Device access points: the head modules a device is addressed through.
namespace lumicor::gsdml {

class TGSDML;

struct TCertificationInfo {
    QString FConformanceClass;
    QString FApplicationClass;
    QString FNetloadClass;
    bool Read_CertificationInfo(const pugi::xml_node& element, ReadContext& context);
};

struct TIOConfigData {
    quint16 FMaxInputLength = 0;
    quint16 FMaxOutputLength = 0;
    quint16 FMaxDataLength = 0;
    bool FApplicationLengthIncludesIOxS = false;
    quint16 FMaxApplicationInputLength = 0;
    quint16 FMaxApplicationOutputLength = 0;
    quint16 FMaxApplicationDataLength = 0;
    bool Read_IOConfigData(const pugi::xml_node& element, ReadContext& context);
};

struct TModulesItemRef {
    QString FModuleItemTarget;
    QString FAllowedInSlots;
    QString FUsedInSlots;
    QString FFixedInSlots;
    bool Read_ModuleItemRef(const pugi::xml_node& element, ReadContext& context);
};

struct TUseableModules {
    std::vector<TModulesItemRef> ModuleItemRefList;
    bool Read_UseableModules(const pugi::xml_node& element, ReadContext& context);
};

struct TRequest {
    quint32 FAPI = 0;
    quint16 FAPStructureIdentifier = 0;
    bool Read_Request(const pugi::xml_node& element, ReadContext& context);
};

struct TARVendorBlock {
    std::vector<TRequest> RequestList;
    bool Read_ARVendorBlock(const pugi::xml_node& element, ReadContext& context);
};

struct TSlotItem {
    quint16 FSlotNumber = 0;
    QString FTextId;
    bool Read_SlotItem(const pugi::xml_node& element, ReadContext& context);
};

struct TSlotList {
    std::vector<TSlotItem> SlotItemList;
    bool Read_SlotList(const pugi::xml_node& element, ReadContext& context);
};

struct TSlotGroup {
    QString FSlotList;
    QString FName;
    QString FInfoText;
    bool Read_SlotGroup(const pugi::xml_node& element, ReadContext& context);
};

struct TSlotGroups {
    std::vector<TSlotGroup> SlotGroupList;
    bool Read_SlotGroups(const pugi::xml_node& element, ReadContext& context);
};

struct TFieldbusIntegrationSlots {
    quint16 FMaxSupported = 1;
    QString FRange;
    bool Read_FieldbusIntegrationSlots(const pugi::xml_node& element, ReadContext& context);
};

// The "TimingProperties" element under an access point's "ApplicationRelations".
struct TTimingPropertiesAppRel {
    QString FSendClock = QStringLiteral("32");
    QString FReductionRatio = QStringLiteral("1 2 4 8 16 32 64 128 256 512");
    bool Read_TimingProperties(const pugi::xml_node& element, ReadContext& context);
};

// The "ApplicationRelations" element of an access point.
struct TApplicationRelations {
    quint16 FAR_BlockVersion = 0;
    quint16 FIOCR_BlockVersion = 0;
    quint16 FAlarmCR_BlockVersion = 0;
    quint16 FSubmoduleDataBlockVersion = 0;
    std::unique_ptr<TTimingPropertiesAppRel> TimingProperties;
    bool Read_ApplicationRelations(const pugi::xml_node& element, ReadContext& context);
};

struct TSystemRedundancy {
    QString FDeviceType;
    quint16 FMaxSwitchOverTime = 1;
    bool FPrimaryAR_OnBothNAPsSupported = false;
    bool FRT_InputOnBackupAR_Supported = false;
    quint8 FNumberOfAR_Sets = 1;
    quint16 FMinRDHT = 1;
    bool FDataInvalidOnBackupAR_Supported = false;
    quint16 FS2MaxInputOnBackupDelay = 1;
    quint16 FR2MaxInputOnBackupDelay = 1;
    bool Read_SystemRedundancy(const pugi::xml_node& element, ReadContext& context);
};

struct TDeviceAccessPointItem {
    QString FID;
    quint32 FModuleIdentNumber = 0;
    QString FPNIO_Version;
    QString FPhysicalSlots;
    quint16 FMinDeviceInterval = 0;
    QString FImplementationType;
    QString FDNS_CompatibleName;
    QString FAddressAssignment;
    QString FAllowedInSlots;
    QString FFixedInSlots = QStringLiteral("0");
    quint16 FObjectUUID_LocalIndex = 0;
    QString FRequiredSchemaVersion;
    bool FMultipleWriteSupported = false;
    bool FIOXS_Required = false;
    QString FPhysicalSubslots;
    quint16 FRemoteApplicationTimeout = 0;
    quint32 FMaxSupportedRecordSize = 0;
    quint32 FPowerOnToCommReady = 0;
    bool FParameterizationSpeedupSupported = false;
    bool FNameOfStationNotTransferable = false;
    bool FSharedDeviceSupported = false;
    bool FSharedInputSupported = false;
    bool FDeviceAccessSupported = false;
    quint8 FNumberOfDeviceAccessAR = 0;
    quint8 FNumberOfImplicitAR = 0;
    QString FWebServer;
    bool FAutoConfigurationSupported = false;
    bool FCIR_Supported = false;
    bool FPrmBeginPrmEndSequenceSupported = false;
    bool FLLDP_NoD_Supported = false;
    QString FResetToFactoryModes;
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

    bool Read_DeviceAccessPointItem(const pugi::xml_node& element, ReadContext& context);
    // Text ID of the subslot with that number; empty without a subslot list or such a subslot.
    QString Get_SubslotName(int SubSlotNum) const;
};

struct TDeviceAccessPointList {
    std::vector<TDeviceAccessPointItem> DevAccPointItemList;
    bool Read_DeviceAccessPointList(const pugi::xml_node& element, ReadContext& context);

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

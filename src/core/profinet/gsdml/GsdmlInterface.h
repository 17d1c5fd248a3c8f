/*
 * Declares the plain structs that receive the interface and port submodule elements, each with one
 * Read_ method defined in GsdmlInterface.cpp. A member's default initialiser is the value kept
 * when its attribute is absent. Optional sub-elements sit behind unique_ptr members that start
 * null. A port's MAUTypeList and RecordDataList, and the interface item in
 * TSystemDefinedSubmoduleList, are held by value. TPortSubmoduleItem extends
 * TPortSubmoduleItemBase, and its Read_ method reads its own attributes before calling the base
 * one.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"
#include "core/profinet/gsdml/GsdmlRecords.h"

#include <QString>
#include <memory>
#include <vector>

// The system-defined submodules of an access point or module: the network interface and its ports.
namespace lumicor::gsdml {

struct TGeneral {
    TText FDCP_FlashOnceSignalUnit;  // text ID
    bool Read_General(XmlCursor& element, ReadContext& context);
};

struct TRT_Class3Properties {
    TText FStartupMode;
    TText FForwardingMode;
    // The delay and count limits here are quint16, from 0 to 65535. FMinYellowTime and
    // FMaxRetentionTime are quint32, so they accept larger values.
    quint16 FMaxBridgeDelay = 0;
    quint16 FMaxBridgeDelayFFW = 0;
    quint16 FMaxDFP_Feed = 0;
    quint16 FMaxDFP_Frames = 0;
    // Bool members are set only by the word true in any letter case, with blanks around it
    // allowed.
    bool FAlignDFP_Subframes = false;
    bool FDFP_OutboundTruncationSupported = false;
    bool FDFP_RedundantPathLayoutSupported = false;
    quint16 FMaxNumberIR_FrameData = 0;
    quint16 FMaxRangeIR_FrameID = 0;
    TText FFragmentationType;
    quint16 FMaxRedPeriodLength = 0;
    quint16 FMinFSO = 0;
    quint16 FMinRTC3_Gap = 0;
    quint32 FMinYellowTime = 0;
    quint16 FYellowSafetyMargin = 0;
    quint32 FMaxRetentionTime = 0;
    bool Read_RT_Class3Properties(XmlCursor& element, ReadContext& context);
};

struct TSynchronisationMode {
    TText FSupportedRole;
    quint16 FMaxLocalJitter = 0;
    quint16 FT_PLL_MAX = 0;
    quint16 FPeerToPeerJitter = 0;
    TText FSupportedSyncProtocols;
    bool Read_SynchronisationMode(XmlCursor& element, ReadContext& context);
};

struct TTimingProperties {
    // Kept as text and never converted to a number; only FPreferredSendClock is numeric.
    TText FSendClock;
    TText FReductionRatio;
    TText FReductionRatioPow2;
    quint16 FPreferredSendClock = 0;
    bool Read_TimingProperties(XmlCursor& element, ReadContext& context);
};

struct TRT_Class3TimingProperties {
    TText FSendClock;
    TText FReductionRatio;
    TText FReductionRatioPow2;
    quint16 FMaxReductionRatioIsochroneMode = 0;
    quint16 FPreferredSendClock = 0;
    bool Read_RT_Class3TimingProperties(XmlCursor& element, ReadContext& context);
};

// The "ApplicationRelations" element of the interface submodule.
struct TApplicationRelationsIntSubItem {
    TText FStartupMode;
    quint16 FNumberOfAdditionalInputCR = 0;
    quint16 FNumberOfAdditionalOutputCR = 0;
    quint16 FNumberOfAdditionalMulticastProviderCR = 0;
    quint16 FNumberOfMulticastConsumerCR = 0;
    bool FPullModuleAlarmSupported = false;
    quint16 FNumberOfAR = 0;
    // Starts null; Read_ApplicationRelations binds it to the optional TimingProperties child, and
    // the next member to RT_Class3TimingProperties.
    std::unique_ptr<TTimingProperties> TimingProperties;
    std::unique_ptr<TRT_Class3TimingProperties> RT_Class3TimingProperties;
    bool Read_ApplicationRelations(XmlCursor& element, ReadContext& context);
};

struct TInterconnection {
    TText FSupportedMRP_InterconnRole;
    // One byte, so only counts from 0 to 255 are kept; a larger count falls back to 0.
    quint8 FMaxMRP_InterconnInstances = 0;
    bool Read_Interconnection(XmlCursor& element, ReadContext& context);
};

struct TMediaRedundancy {
    TText FSupportedRole;
    TText FSupportedMultipleRole;
    // One byte like FMaxMRP_InterconnInstances, with the same 0 to 255 range.
    quint8 FMaxMRP_Instances = 0;
    bool FMRPD_Supported = false;
    bool FMRT_Supported = false;
    bool FAdditionalProtocolsSupported = false;
    bool FAdditionalForwardingRulesSupported = false;
    // Starts null and is bound to the optional Interconnection child.
    std::unique_ptr<TInterconnection> Interconnection;
    bool Read_MediaRedundancy(XmlCursor& element, ReadContext& context);
};

struct TInterfaceSubmoduleItem {
    TText FID;
    // quint32, so an ident number can use the full 32-bit range.
    quint32 FSubmoduleIdentNumber = 0;
    TText FTextId;
    quint16 FSubslotNumber = 0;
    // Both spellings are kept, each as text from its own attribute; neither is derived from the
    // other.
    TText FSupportedRT_Class;
    TText FSupportedRT_Classes;
    bool FIsochroneModeSupported = false;
    TText FIsochroneModeInRT_Classes;
    TText FSupportedProtocols;
    bool FNetworkComponentDiagnosisSupported = false;
    bool FDCP_HelloSupported = false;
    bool FPTP_BoundarySupported = false;
    bool FDCP_BoundarySupported = false;
    bool FMulticastBoundarySupported = false;
    bool FParameterizationDisallowed = false;
    bool FDelayMeasurementSupported = false;
    TText FWriteable_IM_Records;
    bool FIM5_Supported = false;
    quint16 FMaxFrameStartTime = 0;
    quint16 FMinNRT_Gap = 0;
    bool FPDEV_CombinedObjectSupported = false;
    bool FUsesStaticARP_CacheEntries = false;
    // These six start null. Each one matches an optional child named in
    // Read_InterfaceSubmoduleItem.
    std::unique_ptr<TGeneral> General;
    std::unique_ptr<TRecordDataList> RecordDataList;
    std::unique_ptr<TRT_Class3Properties> RT_Class3Properties;
    std::unique_ptr<TSynchronisationMode> SynchronisationMode;
    std::unique_ptr<TApplicationRelationsIntSubItem> ApplicationRelationsIntSubItem;
    std::unique_ptr<TMediaRedundancy> MediaRedundancy;
    bool Read_InterfaceSubmoduleItem(XmlCursor& element, ReadContext& context);
};

struct TMAUTypeItem {
    quint16 FValue = 0;
    quint16 FExtension = 0;
    bool FAdjustSupported = false;
    bool Read_MAUTypeItem(XmlCursor& element, ReadContext& context);
};

struct TMAUTypeList {
    bool FExtensionSupported = false;
    std::vector<TMAUTypeItem> MAUTypeItemList;
    bool Read_MAUTypeList(XmlCursor& element, ReadContext& context);
};

struct TPortSubmoduleItemBase {
    TText FID;
    quint32 FSubmoduleIdentNumber = 0;
    TText FMAUType;
    TText FMAUTypes;
    TText FFiberOpticTypes;
    // Both delays are read strictly: a value that does not parse or fit quint16 fails the whole
    // port element rather than becoming 0.
    quint16 FMaxPortTxDelay = 0;
    quint16 FMaxPortRxDelay = 0;
    bool FPortDeactivationSupported = false;
    TText FLinkStateDiagnosisCapability;
    bool FPowerBudgetControlSupported = false;
    bool FSupportsRingportConfig = false;
    bool FIsDefaultRingport = false;
    bool FSupportsMRP_InterconnPortConfig = false;
    bool FParameterizationDisallowed = false;
    TText FWriteable_IM_Records;
    bool FIM5_Supported = false;
    bool FCheckMAUTypeSupported = false;
    bool FCheckMAUTypeDifferenceSupported = false;
    bool FShortPreamble100MBitSupported = false;
    // Held by value rather than behind a pointer, so the list object exists even when no
    // MAUTypeList child is present.
    TMAUTypeList MAUTypeList;
    TRecordDataList RecordDataList;
    bool Read_PortSubmoduleItemBase(XmlCursor& element, ReadContext& context);
};

// Adds the subslot number and text ID, which Read_PortSubmoduleItem reads before delegating to the
// base read.
struct TPortSubmoduleItem : TPortSubmoduleItemBase {
    quint16 FSubslotNumber = 0;
    TText FTextId;
    bool Read_PortSubmoduleItem(XmlCursor& element, ReadContext& context);
};

struct TSystemDefinedSubmoduleList {
    // By value and bound through requiredChild, unlike the optional pointer members of the
    // interface item itself.
    TInterfaceSubmoduleItem InterfaceSubmoduleItem;
    std::vector<TPortSubmoduleItem> PortSubmoduleItemList;
    bool Read_SystemDefinedSubmoduleList(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

/*
 * Reads the interface and port submodule elements into the structs of GsdmlInterface.h. Each Read_
 * method describes its element with a function-local static table of Field entries, which map
 * attribute names to members. The method passes that table, together with child descriptors built
 * by optionalChild, child, requiredChild or items, to readElement or readChildren. The static
 * tables are built on the first call and reused by every later call. Under the conversion rules of
 * GsdmlFields.h, the member type picks the conversion: text is kept as written, a bool is set only
 * by the word true, and an integer that does not parse or fit takes the fallback 0 unless the
 * field is strict.
 */
#include "core/profinet/gsdml/GsdmlInterface.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TGeneral::Read_General(XmlCursor& element, ReadContext& context)
{
    // Source::ChildTextId stores the TextId attribute of the first DCP_FlashOnceSignalUnit child.
    // Without that child the member keeps its default. Only RequiredChildTextId fields are checked
    // by checkRequiredChildFields, so this one does not fail the element.
    static const Field<TGeneral> fields[] = {
        {"DCP_FlashOnceSignalUnit", &TGeneral::FDCP_FlashOnceSignalUnit, Source::ChildTextId}};
    return readElement(element, *this, fields, context);
}

bool TRT_Class3Properties::Read_RT_Class3Properties(XmlCursor& element, ReadContext& context)
{
    using T = TRT_Class3Properties;
    // Every entry uses the default Source::Attribute with fallback 0. A MaxBridgeDelay of 70000
    // does not fit the quint16 member, so it becomes 0 without failing the element.
    // AlignDFP_Subframes and the two DFP flags are bool members, which "1" leaves false.
    static const Field<T> fields[] = {
        {"StartupMode", &T::FStartupMode},
        {"ForwardingMode", &T::FForwardingMode},
        {"MaxBridgeDelay", &T::FMaxBridgeDelay},
        {"MaxBridgeDelayFFW", &T::FMaxBridgeDelayFFW},
        {"MaxDFP_Feed", &T::FMaxDFP_Feed},
        {"MaxDFP_Frames", &T::FMaxDFP_Frames},
        {"AlignDFP_Subframes", &T::FAlignDFP_Subframes},
        {"DFP_OutboundTruncationSupported", &T::FDFP_OutboundTruncationSupported},
        {"DFP_RedundantPathLayoutSupported", &T::FDFP_RedundantPathLayoutSupported},
        {"MaxNumberIR_FrameData", &T::FMaxNumberIR_FrameData},
        {"MaxRangeIR_FrameID", &T::FMaxRangeIR_FrameID},
        {"FragmentationType", &T::FFragmentationType},
        {"MaxRedPeriodLength", &T::FMaxRedPeriodLength},
        {"MinFSO", &T::FMinFSO},
        {"MinRTC3_Gap", &T::FMinRTC3_Gap},
        {"MinYellowTime", &T::FMinYellowTime},
        {"YellowSafetyMargin", &T::FYellowSafetyMargin},
        {"MaxRetentionTime", &T::FMaxRetentionTime},
    };
    // No child descriptors are passed, so no child element of RT_Class3Properties ends up in this
    // struct.
    return readElement(element, *this, fields, context);
}

bool TSynchronisationMode::Read_SynchronisationMode(XmlCursor& element, ReadContext& context)
{
    using T = TSynchronisationMode;
    // SupportedRole and SupportedSyncProtocols go to text members kept as written. The jitter and
    // PLL values are quint16, so anything above 65535 falls back to 0.
    static const Field<T> fields[] = {
        {"SupportedRole", &T::FSupportedRole},
        {"MaxLocalJitter", &T::FMaxLocalJitter},
        {"T_PLL_MAX", &T::FT_PLL_MAX},
        {"PeerToPeerJitter", &T::FPeerToPeerJitter},
        {"SupportedSyncProtocols", &T::FSupportedSyncProtocols},
    };
    return readElement(element, *this, fields, context);
}

bool TTimingProperties::Read_TimingProperties(XmlCursor& element, ReadContext& context)
{
    using T = TTimingProperties;
    // SendClock and both reduction ratio attributes map to text members and stay unparsed; only
    // PreferredSendClock is converted to a number.
    static const Field<T> fields[] = {
        {"SendClock", &T::FSendClock},
        {"ReductionRatio", &T::FReductionRatio},
        {"ReductionRatioPow2", &T::FReductionRatioPow2},
        {"PreferredSendClock", &T::FPreferredSendClock},
    };
    return readElement(element, *this, fields, context);
}

bool TRT_Class3TimingProperties::Read_RT_Class3TimingProperties(XmlCursor& element, ReadContext& context)
{
    using T = TRT_Class3TimingProperties;
    // Same attributes as TimingProperties plus MaxReductionRatioIsochroneMode. A separate table is
    // needed because Field is typed by the struct that owns the members, so one table cannot serve
    // both structs.
    static const Field<T> fields[] = {
        {"SendClock", &T::FSendClock},
        {"ReductionRatio", &T::FReductionRatio},
        {"ReductionRatioPow2", &T::FReductionRatioPow2},
        {"MaxReductionRatioIsochroneMode", &T::FMaxReductionRatioIsochroneMode},
        {"PreferredSendClock", &T::FPreferredSendClock},
    };
    return readElement(element, *this, fields, context);
}

bool TApplicationRelationsIntSubItem::Read_ApplicationRelations(XmlCursor& element, ReadContext& context)
{
    using T = TApplicationRelationsIntSubItem;
    // PullModuleAlarmSupported is the only bool here. NumberOfAR and the CR counts are quint16,
    // and StartupMode stays text.
    static const Field<T> fields[] = {
        {"StartupMode", &T::FStartupMode},
        {"NumberOfAdditionalInputCR", &T::FNumberOfAdditionalInputCR},
        {"NumberOfAdditionalOutputCR", &T::FNumberOfAdditionalOutputCR},
        {"NumberOfAdditionalMulticastProviderCR", &T::FNumberOfAdditionalMulticastProviderCR},
        {"NumberOfMulticastConsumerCR", &T::FNumberOfMulticastConsumerCR},
        {"PullModuleAlarmSupported", &T::FPullModuleAlarmSupported},
        {"NumberOfAR", &T::FNumberOfAR},
    };
    // Each timing child is bound to its own unique_ptr member. Both members start as null
    // pointers, so a user of the struct tests them before dereferencing.
    return readElement(element, *this, fields, context,
                       optionalChild("TimingProperties", TimingProperties, &TTimingProperties::Read_TimingProperties),
                       optionalChild("RT_Class3TimingProperties", RT_Class3TimingProperties,
                                &TRT_Class3TimingProperties::Read_RT_Class3TimingProperties));
}

bool TInterconnection::Read_Interconnection(XmlCursor& element, ReadContext& context)
{
    // FMaxMRP_InterconnInstances is quint8, so a count of 300 does not fit and falls back to 0
    // under the non-strict default.
    static const Field<TInterconnection> fields[] = {
        {"SupportedMRP_InterconnRole", &TInterconnection::FSupportedMRP_InterconnRole},
        {"MaxMRP_InterconnInstances", &TInterconnection::FMaxMRP_InterconnInstances},
    };
    return readElement(element, *this, fields, context);
}

bool TMediaRedundancy::Read_MediaRedundancy(XmlCursor& element, ReadContext& context)
{
    using T = TMediaRedundancy;
    static const Field<T> fields[] = {
        {"SupportedRole", &T::FSupportedRole},
        {"SupportedMultipleRole", &T::FSupportedMultipleRole},
        {"MaxMRP_Instances", &T::FMaxMRP_Instances},
        {"MRPD_Supported", &T::FMRPD_Supported},
        {"MRT_Supported", &T::FMRT_Supported},
        {"AdditionalProtocolsSupported", &T::FAdditionalProtocolsSupported},
        {"AdditionalForwardingRulesSupported", &T::FAdditionalForwardingRulesSupported},
    };
    // The only child kept is Interconnection, which goes behind a unique_ptr that starts null.
    return readElement(element, *this, fields, context,
                       optionalChild("Interconnection", Interconnection, &TInterconnection::Read_Interconnection));
}

bool TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem(XmlCursor& element, ReadContext& context)
{
    using T = TInterfaceSubmoduleItem;
    // Twenty-two attribute fields, none strict, well within the 64 fields that one TakenFields bit
    // per field allows; readAttributes asserts that limit at compile time. SupportedRT_Class and
    // SupportedRT_Classes are distinct names, each feeding its own member.
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"SubmoduleIdentNumber", &T::FSubmoduleIdentNumber},
        {"TextId", &T::FTextId},
        {"SubslotNumber", &T::FSubslotNumber},
        {"SupportedRT_Class", &T::FSupportedRT_Class},
        {"SupportedRT_Classes", &T::FSupportedRT_Classes},
        {"IsochroneModeSupported", &T::FIsochroneModeSupported},
        {"IsochroneModeInRT_Classes", &T::FIsochroneModeInRT_Classes},
        {"SupportedProtocols", &T::FSupportedProtocols},
        {"NetworkComponentDiagnosisSupported", &T::FNetworkComponentDiagnosisSupported},
        {"DCP_HelloSupported", &T::FDCP_HelloSupported},
        {"PTP_BoundarySupported", &T::FPTP_BoundarySupported},
        {"DCP_BoundarySupported", &T::FDCP_BoundarySupported},
        {"MulticastBoundarySupported", &T::FMulticastBoundarySupported},
        {"ParameterizationDisallowed", &T::FParameterizationDisallowed},
        {"DelayMeasurementSupported", &T::FDelayMeasurementSupported},
        {"Writeable_IM_Records", &T::FWriteable_IM_Records},
        {"IM5_Supported", &T::FIM5_Supported},
        {"MaxFrameStartTime", &T::FMaxFrameStartTime},
        {"MinNRT_Gap", &T::FMinNRT_Gap},
        {"PDEV_CombinedObjectSupported", &T::FPDEV_CombinedObjectSupported},
        {"UsesStaticARP_CacheEntries", &T::FUsesStaticARP_CacheEntries},
    };
    // Six optional children, each held behind its own unique_ptr. The child named
    // ApplicationRelations feeds the member ApplicationRelationsIntSubItem.
    return readElement(element, *this, fields, context,
                       optionalChild("General", General, &TGeneral::Read_General),
                       optionalChild("RecordDataList", RecordDataList, &TRecordDataList::Read_RecordDataList),
                       optionalChild("RT_Class3Properties", RT_Class3Properties,
                                &TRT_Class3Properties::Read_RT_Class3Properties),
                       optionalChild("SynchronisationMode", SynchronisationMode,
                                &TSynchronisationMode::Read_SynchronisationMode),
                       optionalChild("ApplicationRelations", ApplicationRelationsIntSubItem,
                                &TApplicationRelationsIntSubItem::Read_ApplicationRelations),
                       optionalChild("MediaRedundancy", MediaRedundancy, &TMediaRedundancy::Read_MediaRedundancy));
}

bool TMAUTypeItem::Read_MAUTypeItem(XmlCursor& element, ReadContext& context)
{
    // Value and Extension are quint16, so values above 65535 become 0; AdjustSupported is a bool.
    static const Field<TMAUTypeItem> fields[] = {
        {"Value", &TMAUTypeItem::FValue},
        {"Extension", &TMAUTypeItem::FExtension},
        {"AdjustSupported", &TMAUTypeItem::FAdjustSupported},
    };
    return readElement(element, *this, fields, context);
}

bool TMAUTypeList::Read_MAUTypeList(XmlCursor& element, ReadContext& context)
{
    static const Field<TMAUTypeList> fields[] = {{"ExtensionSupported", &TMAUTypeList::FExtensionSupported}};
    // The flag comes from an attribute of the list element. Each MAUTypeItem child is read by
    // Read_MAUTypeItem and bound to MAUTypeItemList through items.
    return readElement(element, *this, fields, context, items("MAUTypeItem", MAUTypeItemList, &TMAUTypeItem::Read_MAUTypeItem));
}

bool TPortSubmoduleItemBase::Read_PortSubmoduleItemBase(XmlCursor& element, ReadContext& context)
{
    using T = TPortSubmoduleItemBase;
    // MaxPortTxDelay and MaxPortRxDelay are the only strict fields in this file. A value that does
    // not parse, or that exceeds 65535 such as 70000, makes convertPlain return false, and
    // setFromAttribute then reports it through context.fail. Every other number here takes the
    // fallback 0 instead.
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"SubmoduleIdentNumber", &T::FSubmoduleIdentNumber},
        {"MAUType", &T::FMAUType},
        {"MAUTypes", &T::FMAUTypes},
        {"FiberOpticTypes", &T::FFiberOpticTypes},
        {"MaxPortTxDelay", &T::FMaxPortTxDelay, Source::StrictAttribute},
        {"MaxPortRxDelay", &T::FMaxPortRxDelay, Source::StrictAttribute},
        {"PortDeactivationSupported", &T::FPortDeactivationSupported},
        {"LinkStateDiagnosisCapability", &T::FLinkStateDiagnosisCapability},
        {"PowerBudgetControlSupported", &T::FPowerBudgetControlSupported},
        {"SupportsRingportConfig", &T::FSupportsRingportConfig},
        {"IsDefaultRingport", &T::FIsDefaultRingport},
        {"SupportsMRP_InterconnPortConfig", &T::FSupportsMRP_InterconnPortConfig},
        {"ParameterizationDisallowed", &T::FParameterizationDisallowed},
        {"Writeable_IM_Records", &T::FWriteable_IM_Records},
        {"IM5_Supported", &T::FIM5_Supported},
        {"CheckMAUTypeSupported", &T::FCheckMAUTypeSupported},
        {"CheckMAUTypeDifferenceSupported", &T::FCheckMAUTypeDifferenceSupported},
        {"ShortPreamble100MBitSupported", &T::FShortPreamble100MBitSupported},
    };
    // MAUTypeList and RecordDataList are by-value members, so they exist even when those children
    // do not appear. Both child descriptors carry ignoringFailure.
    return readElement(element, *this, fields, context,
                       child("MAUTypeList", MAUTypeList, &TMAUTypeList::Read_MAUTypeList).ignoringFailure(),
                       child("RecordDataList", RecordDataList, &TRecordDataList::Read_RecordDataList).ignoringFailure());
}

// Reads the two attributes that only the derived port item has, then the shared base part of the
// same element.
bool TPortSubmoduleItem::Read_PortSubmoduleItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TPortSubmoduleItem> fields[] = {
        {"SubslotNumber", &TPortSubmoduleItem::FSubslotNumber},
        {"TextId", &TPortSubmoduleItem::FTextId},
    };
    // The derived table is read first with its own taken mask, and && skips the base read if it
    // fails. Neither field here is strict, so this readAttributes call returns true:
    // SubslotNumber="abc" just gives 0. The two tables share no name, so no attribute feeds two
    // members.
    return readAttributes(element, *this, fields, context) && Read_PortSubmoduleItemBase(element, context);
}

bool TSystemDefinedSubmoduleList::Read_SystemDefinedSubmoduleList(XmlCursor& element, ReadContext& context)
{
    // No field table is passed, so nothing is kept from this element's own attributes. The
    // by-value InterfaceSubmoduleItem is bound through requiredChild, and each PortSubmoduleItem
    // child is bound to PortSubmoduleItemList through items.
    return readChildren(
        element, context,
        requiredChild("InterfaceSubmoduleItem", InterfaceSubmoduleItem, &TInterfaceSubmoduleItem::Read_InterfaceSubmoduleItem),
        items("PortSubmoduleItem", PortSubmoduleItemList, &TPortSubmoduleItem::Read_PortSubmoduleItem));
}

}  // namespace lumicor::gsdml

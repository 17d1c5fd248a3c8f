/*
 * Decodes submodule descriptions: their I/O data with data items, bits and channels, plus
 * isochrone timing, slot clusters, PROFIenergy data and system-event observers. Each element type
 * has a reader using a static field table with readElement, or readChildren for pure lists.
 * TSubmoduleItemBase reads what plain and virtual submodules share. The two derived readers first
 * read their own extra attribute with readAttributes and only then run the base read on the same
 * element. TInputOutput and TIOData also sum data lengths from the items read.
 */
#include "core/profinet/gsdml/GsdmlSubmodules.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

// Reads one named bit of a DataItem: its offset and text ID.
bool TBitDataItem::Read_BitDataItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TBitDataItem> fields[] = {
        {"BitOffset", &TBitDataItem::FBitOffset},
        {"TextId", &TBitDataItem::FTextId},
    };
    return readElement(element, *this, fields, context);
}

bool TDataItem::Read_DataItem(XmlCursor& element, ReadContext& context)
{
    using T = TDataItem;
    static const Field<T> fields[] = {
        {"DataType", &T::FDataType},
        {"Length", &T::FLength},
        {"UseAsBits", &T::FUseAsBits},
        {"Subordinate", &T::FSubordinate},
        {"TextId", &T::FTextId},
    };
    // Only BitDataItem children are read. Everything else about the item comes from the five field
    // entries.
    return readElement(element, *this, fields, context, items("BitDataItem", BitDataItemList, &TBitDataItem::Read_BitDataItem));
}

bool TData::Read_Data(XmlCursor& element, ReadContext& context)
{
    // Data carries only the bit offset and bit length of a channel's value.
    static const Field<TData> fields[] = {{"BitOffset", &TData::FBitOffset}, {"BitLength", &TData::FBitLength}};
    return readElement(element, *this, fields, context);
}

bool TQuality::Read_Quality(XmlCursor& element, ReadContext& context)
{
    static const Field<TQuality> fields[] = {
        {"BitOffset", &TQuality::FBitOffset},
        {"Format", &TQuality::FFormat},
        {"OppositeDirection", &TQuality::FOppositeDirection},
    };
    return readElement(element, *this, fields, context);
}

bool TChannel::Read_Channel(XmlCursor& element, ReadContext& context)
{
    static const Field<TChannel> fields[] = {{"Number", &TChannel::FNumber}};
    // A Channel needs its Data child. Quality is optional and marked ignoringFailure, the same
    // mark the PROFIenergy lists carry.
    return readElement(element, *this, fields, context, requiredChild("Data", Data, &TData::Read_Data),
                       optionalChild("Quality", Quality, &TQuality::Read_Quality).ignoringFailure());
}

bool TInputOutput::Read_InputOutput(XmlCursor& element, ReadContext& context)
{
    static const Field<TInputOutput> fields[] = {{"Consistency", &TInputOutput::FConsistency}};
    // DataItem and Channel children fill separate vectors, and only DataItemList feeds DataLength.
    return readElement(element, *this, fields, context, items("DataItem", DataItemList, &TDataItem::Read_DataItem),
                        items("Channel", ChannelList, &TChannel::Read_Channel));
}

int TInputOutput::DataLength() const
{
    // Sums GetLenData over the data items, starting at 0, so a direction without data items
    // reports 0. If two items give 2 and 4, the length is 6. Channels add nothing.
    int length = 0;
    for (const TDataItem& item : DataItemList)
        length += item.GetLenData();
    return length;
}

bool TIOData::Read_IOData(XmlCursor& element, ReadContext& context)
{
    // The two F_IO_StructureDesc attributes are read in the same call as the optional Input and
    // Output children.
    static const Field<TIOData> fields[] = {
        {"F_IO_StructureDescVersion", &TIOData::FF_IO_StructureDescVersion},
        {"F_IO_StructureDescCRC", &TIOData::FF_IO_StructureDescCRC},
    };
    // Input and Output share one reader, so each direction becomes its own TInputOutput behind its
    // own pointer.
    return readElement(element, *this, fields, context,
                       optionalChild("Input", Input, &TInputOutput::Read_InputOutput),
                       optionalChild("Output", Output, &TInputOutput::Read_InputOutput));
}

int TIOData::Get_Input() const
{
    // Gives 0 both when no Input was read and when it has no data items. This value cannot tell
    // the two cases apart.
    return Input ? Input->DataLength() : 0;
}

int TIOData::Get_Output() const
{
    // The same rule applies to the output direction.
    return Output ? Output->DataLength() : 0;
}

bool TIsochroneMode::Read_IsochroneMode(XmlCursor& element, ReadContext& context)
{
    using T = TIsochroneMode;
    // All six timing values and the IsochroneModeRequired flag come from field entries; no child
    // elements are read.
    static const Field<T> fields[] = {
        {"T_DC_Base", &T::FT_DC_Base},
        {"T_DC_Min", &T::FT_DC_Min},
        {"T_DC_Max", &T::FT_DC_Max},
        {"T_IO_Base", &T::FT_IO_Base},
        {"T_IO_InputMin", &T::FT_IO_InputMin},
        {"T_IO_OutputMin", &T::FT_IO_OutputMin},
        {"IsochroneModeRequired", &T::FIsochroneModeRequired},
    };
    return readElement(element, *this, fields, context);
}

bool TSlotCluster::Read_SlotCluster(XmlCursor& element, ReadContext& context)
{
    // TModuleItem reads a FieldbusType of its own, separate from this one.
    static const Field<TSlotCluster> fields[] = {
        {"Count", &TSlotCluster::FCount},
        {"FieldbusType", &TSlotCluster::FFieldbusType},
    };
    return readElement(element, *this, fields, context);
}

bool TObserver::Read_Observer(XmlCursor& element, ReadContext& context)
{
    static const Field<TObserver> fields[] = {{"TypeObserver", &TObserver::FTypeObserver}};
    return readElement(element, *this, fields, context);
}

bool TReportingSystemEvents::Read_ReportingSystemEvents(XmlCursor& element, ReadContext& context)
{
    // Observers repeat, and each holds only its TypeObserver value.
    return readChildren(element, context, items("Observer", ObserverList, &TObserver::Read_Observer));
}

bool TEnergySavingModeItem::Read_EnergySavingModeItem(XmlCursor& element, ReadContext& context)
{
    using T = TEnergySavingModeItem;
    // Seven field entries and no children; the ID is kept in FID like the other items with IDs.
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"TimeToPause", &T::FTimeToPause},
        {"RTTO", &T::FRTTO},
        {"TimeMinLengthOfStay", &T::FTimeMinLengthOfStay},
        {"PowerConsumption", &T::FPowerConsumption},
        {"EnergyConsumptionToDestination", &T::FEnergyConsumptionToDestination},
        {"EnergyConsumptionToOperation", &T::FEnergyConsumptionToOperation},
    };
    return readElement(element, *this, fields, context);
}

bool TEnergySavingModeList::Read_EnergySavingModeList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("EnergySavingModeItem", EnergySavingModeItemList, &TEnergySavingModeItem::Read_EnergySavingModeItem));
}

bool TMeasurementValue::Read_MeasurementValue(XmlCursor& element, ReadContext& context)
{
    static const Field<TMeasurementValue> fields[] = {
        {"ID", &TMeasurementValue::FID},
        {"AccuracyDomain", &TMeasurementValue::FAccuracyDomain},
        {"AccuracyClass", &TMeasurementValue::FAccuracyClass},
    };
    return readElement(element, *this, fields, context);
}

bool TMeasurementItem::Read_MeasurementItem(XmlCursor& element, ReadContext& context)
{
    // Number is the only entry among these readers that uses Source::StrictAttribute instead of
    // the default source.
    static const Field<TMeasurementItem> fields[] = {{"Number", &TMeasurementItem::FNumber, Source::StrictAttribute}};
    return readElement(element, *this, fields, context, items("MeasurementValue", MeasurementValueList, &TMeasurementValue::Read_MeasurementValue));
}

bool TMeasurementList::Read_MeasurementList(XmlCursor& element, ReadContext& context)
{
    return readChildren(element, context, items("MeasurementItem", MeasurementItemList, &TMeasurementItem::Read_MeasurementItem));
}

bool TPROFIenergy::Read_PROFIenergy(XmlCursor& element, ReadContext& context)
{
    using T = TPROFIenergy;
    static const Field<T> fields[] = {
        {"ProfileVersion", &T::FProfileVersion},
        {"EntityClass", &T::FEntityClass},
        {"EntitySubclass", &T::FEntitySubclass},
        {"DynamicTimeAndEnergyValues", &T::FDynamicTimeAndEnergyValues},
        {"PESAP_uses_PROFIenergyASE", &T::FPESAP_uses_PROFIenergyASE},
    };
    // Both lists are optional and marked ignoringFailure. The five attributes come from the field
    // table in the same readElement call.
    return readElement(
        element, *this, fields, context,
        optionalChild("EnergySavingModeList", EnergySavingModeList, &TEnergySavingModeList::Read_EnergySavingModeList)
            .ignoringFailure(),
        optionalChild("MeasurementList", MeasurementList, &TMeasurementList::Read_MeasurementList).ignoringFailure());
}

bool TSubmoduleItemBase::Read_SubmoduleItemBase(XmlCursor& element, ReadContext& context)
{
    using T = TSubmoduleItemBase;
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"SubmoduleIdentNumber", &T::FSubmoduleIdentNumber},
        {"API", &T::FAPI},
        {"PROFIsafeSupported", &T::FPROFIsafeSupported},
        {"Writeable_IM_Records", &T::FWriteable_IM_Records},
        {"IM5_Supported", &T::FIM5_Supported},
        {"Max_iParameterSize", &T::FMax_iParameterSize},
        {"SubsysModuleDirIndex", &T::FSubsysModuleDirIndex},
        {"SupportedSubstitutionModes", &T::FSupportedSubstitutionModes},
        {"MayIssueProcessAlarm", &T::FMayIssueProcessAlarm},
    };
    // IOData is the one required child of every submodule. Record data, module info, graphics,
    // isochrone mode, slot cluster, PROFIenergy and system events are all optional and stored
    // behind unique_ptrs.
    return readElement(element, *this, fields, context,
                       requiredChild("IOData", IOData, &TIOData::Read_IOData),
                       optionalChild("RecordDataList", RecordDataList, &TRecordDataList::Read_RecordDataList),
                       optionalChild("ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo),
                       optionalChild("Graphics", Graphics, &TGraphics::Read_Graphics),
                       optionalChild("IsochroneMode", IsochroneMode, &TIsochroneMode::Read_IsochroneMode),
                       optionalChild("SlotCluster", SlotCluster, &TSlotCluster::Read_SlotCluster),
                       optionalChild("PROFIenergy", PROFIenergy, &TPROFIenergy::Read_PROFIenergy),
                       optionalChild("ReportingSystemEvents", ReportingSystemEvents,
                                &TReportingSystemEvents::Read_ReportingSystemEvents));
}

bool TVirtualSubmoduleItem::Read_VirtualSubmoduleItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TVirtualSubmoduleItem> fields[] = {
        {"FixedInSubslots", &TVirtualSubmoduleItem::FFixedInSubslots}};
    // Reads FixedInSubslots, then the inherited base part from the same element. && skips the base
    // read after a failed attribute read, so the base fields and children are then left unread.
    return readAttributes(element, *this, fields, context) && Read_SubmoduleItemBase(element, context);
}

bool TSubmoduleItem::Read_SubmoduleItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TSubmoduleItem> fields[] = {{"RequiredSchemaVersion", &TSubmoduleItem::FRequiredSchemaVersion}};
    // The same two-step order, with RequiredSchemaVersion as the extra attribute. TSubmoduleItem
    // values are later stored in TSubmoduleList as one alternative of its variant.
    return readAttributes(element, *this, fields, context) && Read_SubmoduleItemBase(element, context);
}

bool TVirtualSubmoduleList::Read_VirtualSubmoduleList(XmlCursor& element, ReadContext& context)
{
    // Each VirtualSubmoduleItem child goes through the virtual-item reader into
    // VirtualSubmoduleItelList. TModuleItem keeps this whole list behind a unique_ptr.
    return readChildren(element, context, items("VirtualSubmoduleItem", VirtualSubmoduleItelList, &TVirtualSubmoduleItem::Read_VirtualSubmoduleItem));
}

}  // namespace lumicor::gsdml

#include "core/profinet/gsdml/GsdmlSubmodules.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TBitDataItem::Read_BitDataItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TBitDataItem> fields[] = {
        {"BitOffset", &TBitDataItem::FBitOffset},
        {"TextId", &TBitDataItem::FTextId},
    };
    return readFields(element, *this, fields, context);
}

bool TDataItem::Read_DataItem(const pugi::xml_node& element, ReadContext& context)
{
    using T = TDataItem;
    static const Field<T> fields[] = {
        {"DataType", &T::FDataType},
        {"Length", &T::FLength},
        {"UseAsBits", &T::FUseAsBits},
        {"Subordinate", &T::FSubordinate},
        {"TextId", &T::FTextId},
    };
    return readFields(element, *this, fields, context)
           && readItems(element, context, items("BitDataItem", BitDataItemList, &TBitDataItem::Read_BitDataItem));
}

bool TData::Read_Data(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TData> fields[] = {{"BitOffset", &TData::FBitOffset}, {"BitLength", &TData::FBitLength}};
    return readFields(element, *this, fields, context);
}

bool TQuality::Read_Quality(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TQuality> fields[] = {
        {"BitOffset", &TQuality::FBitOffset},
        {"Format", &TQuality::FFormat},
        {"OppositeDirection", &TQuality::FOppositeDirection},
    };
    return readFields(element, *this, fields, context);
}

bool TChannel::Read_Channel(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TChannel> fields[] = {{"Number", &TChannel::FNumber}};
    if (!readFields(element, *this, fields, context) || !readRequiredChild(element, "Data", Data, &TData::Read_Data, context))
        return false;
    return context.ignoreResult(readOptionalChild(element, "Quality", Quality, &TQuality::Read_Quality, context));
}

bool TInputOutput::Read_InputOutput(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TInputOutput> fields[] = {{"Consistency", &TInputOutput::FConsistency}};
    return readFields(element, *this, fields, context)
           && readItems(element, context, items("DataItem", DataItemList, &TDataItem::Read_DataItem),
                        items("Channel", ChannelList, &TChannel::Read_Channel));
}

int TInputOutput::DataLength() const
{
    int length = 0;
    for (const TDataItem& item : DataItemList)
        length += item.GetLenData();
    return length;
}

bool TIOData::Read_IOData(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TIOData> fields[] = {
        {"F_IO_StructureDescVersion", &TIOData::FF_IO_StructureDescVersion},
        {"F_IO_StructureDescCRC", &TIOData::FF_IO_StructureDescCRC},
    };
    return readFields(element, *this, fields, context)
           && readOptionalChild(element, "Input", Input, &TInputOutput::Read_InputOutput, context)
           && readOptionalChild(element, "Output", Output, &TInputOutput::Read_InputOutput, context);
}

int TIOData::Get_Input() const
{
    return Input ? Input->DataLength() : 0;
}

int TIOData::Get_Output() const
{
    return Output ? Output->DataLength() : 0;
}

bool TIsochroneMode::Read_IsochroneMode(const pugi::xml_node& element, ReadContext& context)
{
    using T = TIsochroneMode;
    static const Field<T> fields[] = {
        {"T_DC_Base", &T::FT_DC_Base},
        {"T_DC_Min", &T::FT_DC_Min},
        {"T_DC_Max", &T::FT_DC_Max},
        {"T_IO_Base", &T::FT_IO_Base},
        {"T_IO_InputMin", &T::FT_IO_InputMin},
        {"T_IO_OutputMin", &T::FT_IO_OutputMin},
        {"IsochroneModeRequired", &T::FIsochroneModeRequired},
    };
    return readFields(element, *this, fields, context);
}

bool TSlotCluster::Read_SlotCluster(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TSlotCluster> fields[] = {
        {"Count", &TSlotCluster::FCount},
        {"FieldbusType", &TSlotCluster::FFieldbusType},
    };
    return readFields(element, *this, fields, context);
}

bool TObserver::Read_Observer(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TObserver> fields[] = {{"TypeObserver", &TObserver::FTypeObserver}};
    return readFields(element, *this, fields, context);
}

bool TReportingSystemEvents::Read_ReportingSystemEvents(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("Observer", ObserverList, &TObserver::Read_Observer));
}

bool TEnergySavingModeItem::Read_EnergySavingModeItem(const pugi::xml_node& element, ReadContext& context)
{
    using T = TEnergySavingModeItem;
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"TimeToPause", &T::FTimeToPause},
        {"RTTO", &T::FRTTO},
        {"TimeMinLengthOfStay", &T::FTimeMinLengthOfStay},
        {"PowerConsumption", &T::FPowerConsumption},
        {"EnergyConsumptionToDestination", &T::FEnergyConsumptionToDestination},
        {"EnergyConsumptionToOperation", &T::FEnergyConsumptionToOperation},
    };
    return readFields(element, *this, fields, context);
}

bool TEnergySavingModeList::Read_EnergySavingModeList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context,
                     items("EnergySavingModeItem", EnergySavingModeItemList, &TEnergySavingModeItem::Read_EnergySavingModeItem));
}

bool TMeasurementValue::Read_MeasurementValue(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TMeasurementValue> fields[] = {
        {"ID", &TMeasurementValue::FID},
        {"AccuracyDomain", &TMeasurementValue::FAccuracyDomain},
        {"AccuracyClass", &TMeasurementValue::FAccuracyClass},
    };
    return readFields(element, *this, fields, context);
}

bool TMeasurementItem::Read_MeasurementItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TMeasurementItem> fields[] = {{"Number", &TMeasurementItem::FNumber, Source::StrictAttribute}};
    return readFields(element, *this, fields, context)
           && readItems(element, context,
                        items("MeasurementValue", MeasurementValueList, &TMeasurementValue::Read_MeasurementValue));
}

bool TMeasurementList::Read_MeasurementList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("MeasurementItem", MeasurementItemList, &TMeasurementItem::Read_MeasurementItem));
}

bool TPROFIenergy::Read_PROFIenergy(const pugi::xml_node& element, ReadContext& context)
{
    using T = TPROFIenergy;
    static const Field<T> fields[] = {
        {"ProfileVersion", &T::FProfileVersion},
        {"EntityClass", &T::FEntityClass},
        {"EntitySubclass", &T::FEntitySubclass},
        {"DynamicTimeAndEnergyValues", &T::FDynamicTimeAndEnergyValues},
        {"PESAP_uses_PROFIenergyASE", &T::FPESAP_uses_PROFIenergyASE},
    };
    if (!readFields(element, *this, fields, context))
        return false;
    context.ignoreResult(readOptionalChild(element, "EnergySavingModeList", EnergySavingModeList,
                                           &TEnergySavingModeList::Read_EnergySavingModeList, context));
    return context.ignoreResult(
        readOptionalChild(element, "MeasurementList", MeasurementList, &TMeasurementList::Read_MeasurementList, context));
}

bool TSubmoduleItemBase::Read_SubmoduleItemBase(const pugi::xml_node& element, ReadContext& context)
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
    return readFields(element, *this, fields, context)
           && readRequiredChild(element, "IOData", IOData, &TIOData::Read_IOData, context)
           && readOptionalChild(element, "RecordDataList", RecordDataList, &TRecordDataList::Read_RecordDataList, context)
           && readOptionalChild(element, "ModuleInfo", ModuleInfo, &TModuleInfo::Read_ModuleInfo, context)
           && readOptionalChild(element, "Graphics", Graphics, &TGraphics::Read_Graphics, context)
           && readOptionalChild(element, "IsochroneMode", IsochroneMode, &TIsochroneMode::Read_IsochroneMode, context)
           && readOptionalChild(element, "SlotCluster", SlotCluster, &TSlotCluster::Read_SlotCluster, context)
           && readOptionalChild(element, "PROFIenergy", PROFIenergy, &TPROFIenergy::Read_PROFIenergy, context)
           && readOptionalChild(element, "ReportingSystemEvents", ReportingSystemEvents,
                                &TReportingSystemEvents::Read_ReportingSystemEvents, context);
}

bool TVirtualSubmoduleItem::Read_VirtualSubmoduleItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TVirtualSubmoduleItem> fields[] = {
        {"FixedInSubslots", &TVirtualSubmoduleItem::FFixedInSubslots}};
    return Read_SubmoduleItemBase(element, context) && readFields(element, *this, fields, context);
}

bool TSubmoduleItem::Read_SubmoduleItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TSubmoduleItem> fields[] = {{"RequiredSchemaVersion", &TSubmoduleItem::FRequiredSchemaVersion}};
    return Read_SubmoduleItemBase(element, context) && readFields(element, *this, fields, context);
}

bool TVirtualSubmoduleList::Read_VirtualSubmoduleList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context,
                     items("VirtualSubmoduleItem", VirtualSubmoduleItelList, &TVirtualSubmoduleItem::Read_VirtualSubmoduleItem));
}

}  // namespace lumicor::gsdml

/*
 * Declares the in-memory model of submodule descriptions: each struct stands for one element and
 * fills its fields through its Read_ method, which takes an XmlCursor on that element and a shared
 * ReadContext and returns a bool. Repeated children are kept in vectors and optional children
 * behind unique_ptr, so a null pointer means the part is absent. TSubmoduleItemBase holds
 * everything common to submodules, and TVirtualSubmoduleItem and TSubmoduleItem each add one
 * field. TIOData reports the sizes of cyclic input and output data from its optional Input and
 * Output parts.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlModuleInfo.h"
#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"
#include "core/profinet/gsdml/GsdmlRecords.h"
#include "core/profinet/gsdml/GsdmlTexts.h"

#include <QString>
#include <memory>
#include <vector>

// Submodules with their IO data and optional features.
namespace lumicor::gsdml {

struct TBitDataItem {
    quint8 FBitOffset = 0;
    TText FTextId;
    bool Read_BitDataItem(XmlCursor& element, ReadContext& context);
};

struct TDataItem {
    TText FDataType;
    quint16 FLength = 0;
    bool FUseAsBits = false;
    bool FSubordinate = false;
    TText FTextId;
    // The bits of this item, in the order they were read, each placed by its own FBitOffset.
    std::vector<TBitDataItem> BitDataItemList;
    bool Read_DataItem(XmlCursor& element, ReadContext& context);
    // Bytes the item occupies: its Length when given, else the size of its data type (0 when unknown).
    int GetLenData() const;
};

struct TData {
    quint16 FBitOffset = 0;
    quint16 FBitLength = 0;
    bool Read_Data(XmlCursor& element, ReadContext& context);
};

struct TQuality {
    quint16 FBitOffset = 0;
    TText FFormat;
    bool FOppositeDirection = false;
    bool Read_Quality(XmlCursor& element, ReadContext& context);
};

struct TChannel {
    quint16 FNumber = 0;
    TData Data;
    // Held by pointer so a channel can be without quality information. This also makes TChannel
    // move-only, so ChannelList can only be filled by moving channels in.
    std::unique_ptr<TQuality> Quality;
    bool Read_Channel(XmlCursor& element, ReadContext& context);
};

// The "Input" or "Output" element of a submodule's IO data.
struct TInputOutput {
    TText FConsistency;
    std::vector<TDataItem> DataItemList;
    // Channels are kept beside the data items, and neither list depends on the other.
    std::vector<TChannel> ChannelList;
    bool Read_InputOutput(XmlCursor& element, ReadContext& context);
    int DataLength() const;
};

struct TIOData {
    quint8 FF_IO_StructureDescVersion = 0;
    quint32 FF_IO_StructureDescCRC = 0;
    // Either direction may be missing, and Get_Input() and Get_Output() then report 0 for it.
    std::unique_ptr<TInputOutput> Input;
    std::unique_ptr<TInputOutput> Output;
    bool Read_IOData(XmlCursor& element, ReadContext& context);
    // Bytes of cyclic input (output) data; 0 without an Input (Output) element.
    int Get_Input() const;
    int Get_Output() const;
};

struct TIsochroneMode {
    quint16 FT_DC_Base = 0;
    quint16 FT_DC_Min = 0;
    quint16 FT_DC_Max = 0;
    quint32 FT_IO_Base = 0;
    quint32 FT_IO_InputMin = 0;
    quint32 FT_IO_OutputMin = 0;
    bool FIsochroneModeRequired = false;
    bool Read_IsochroneMode(XmlCursor& element, ReadContext& context);
};

struct TSlotCluster {
    quint16 FCount = 0;
    quint16 FFieldbusType = 0;
    bool Read_SlotCluster(XmlCursor& element, ReadContext& context);
};

struct TObserver {
    TText FTypeObserver;
    bool Read_Observer(XmlCursor& element, ReadContext& context);
};

struct TReportingSystemEvents {
    std::vector<TObserver> ObserverList;
    bool Read_ReportingSystemEvents(XmlCursor& element, ReadContext& context);
};

struct TEnergySavingModeItem {
    quint8 FID = 0;
    quint32 FTimeToPause = 0;
    quint32 FRTTO = 0;
    quint32 FTimeMinLengthOfStay = 0;
    float FPowerConsumption = 0;
    float FEnergyConsumptionToDestination = 0;
    float FEnergyConsumptionToOperation = 0;
    bool Read_EnergySavingModeItem(XmlCursor& element, ReadContext& context);
};

struct TEnergySavingModeList {
    std::vector<TEnergySavingModeItem> EnergySavingModeItemList;
    bool Read_EnergySavingModeList(XmlCursor& element, ReadContext& context);
};

struct TMeasurementValue {
    quint16 FID = 0;
    quint8 FAccuracyDomain = 0;
    quint8 FAccuracyClass = 0;
    bool Read_MeasurementValue(XmlCursor& element, ReadContext& context);
};

struct TMeasurementItem {
    quint16 FNumber = 0;
    std::vector<TMeasurementValue> MeasurementValueList;
    bool Read_MeasurementItem(XmlCursor& element, ReadContext& context);
};

struct TMeasurementList {
    std::vector<TMeasurementItem> MeasurementItemList;
    bool Read_MeasurementList(XmlCursor& element, ReadContext& context);
};

struct TPROFIenergy {
    TText FProfileVersion;
    TText FEntityClass;
    TText FEntitySubclass;
    bool FDynamicTimeAndEnergyValues = false;
    bool FPESAP_uses_PROFIenergyASE = false;
    std::unique_ptr<TEnergySavingModeList> EnergySavingModeList;
    std::unique_ptr<TMeasurementList> MeasurementList;
    bool Read_PROFIenergy(XmlCursor& element, ReadContext& context);
};

struct TSubmoduleItemBase {
    TText FID;
    quint32 FSubmoduleIdentNumber = 0;
    quint32 FAPI = 0;
    bool FPROFIsafeSupported = false;
    TText FWriteable_IM_Records;
    bool FIM5_Supported = false;
    quint32 FMax_iParameterSize = 0;
    quint16 FSubsysModuleDirIndex = 0;
    TText FSupportedSubstitutionModes;
    bool FMayIssueProcessAlarm = false;
    // IOData is held by value, so it always exists, even for a submodule without IO data. Its
    // pointers are null in that case.
    TIOData IOData;
    // Each optional part below is held by pointer and is null when absent. These unique_ptr
    // members make every submodule struct move-only.
    std::unique_ptr<TRecordDataList> RecordDataList;
    std::unique_ptr<TModuleInfo> ModuleInfo;
    std::unique_ptr<TGraphics> Graphics;
    std::unique_ptr<TIsochroneMode> IsochroneMode;
    std::unique_ptr<TSlotCluster> SlotCluster;
    std::unique_ptr<TPROFIenergy> PROFIenergy;
    std::unique_ptr<TReportingSystemEvents> ReportingSystemEvents;
    bool Read_SubmoduleItemBase(XmlCursor& element, ReadContext& context);
};

struct TVirtualSubmoduleItem : TSubmoduleItemBase {
    // The default "1" goes through TText's implicit const char* constructor and stays when nothing
    // else is read.
    TText FFixedInSubslots = "1";
    bool Read_VirtualSubmoduleItem(XmlCursor& element, ReadContext& context);
};

// Shares all the common fields with the virtual kind and adds only FRequiredSchemaVersion.
struct TSubmoduleItem : TSubmoduleItemBase {
    TText FRequiredSchemaVersion;
    bool Read_SubmoduleItem(XmlCursor& element, ReadContext& context);
};

struct TVirtualSubmoduleList {
    // Virtual submodules in the order read.
    std::vector<TVirtualSubmoduleItem> VirtualSubmoduleItelList;
    bool Read_VirtualSubmoduleList(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

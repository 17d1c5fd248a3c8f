/*
 * Declares the record types filled by GsdmlRecords.cpp. TRecordDataList owns an optional
 * F-parameter record and a vector of ordinary records, and each ordinary record owns its Const and
 * Ref parts. The F-parameter record owns one TF_Parameter per parameter. The template arguments of
 * each TF_Parameter fix its default value type and its initial Changeable and Visible flags.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <limits>
#include <memory>
#include <vector>

// Parameter records of a submodule, the interface or a port, and the PROFIsafe record.
namespace lumicor::gsdml {

struct TRecordDataConst {
    TText FData;
    // Signed here, while TRecordDataReference keeps its byte offset unsigned.
    qint32 FByteOffset = 0;
    bool Read_Const(XmlCursor& element, ReadContext& context);
};

struct TRecordDataReference {
    TText FID;
    TText FTextId;
    TText FValueItemTarget;
    quint32 FByteOffset = 0;
    qint32 FBitOffset = 0;
    TText FDataType;
    quint16 FLength = 0;
    qint32 FBitLength = 0;
    TText FDefaultValue;
    TText FAllowedValues;
    bool FChangeable = true;
    bool FVisible = true;
    bool Read_Ref(XmlCursor& element, ReadContext& context);
};

struct TParameterRecordDataItem {
    quint16 FIndex_ = 0;
    quint16 FTransferSequence = 0;
    bool FChangeableWithBump = false;
    // Holds the record's Length attribute.
    qint32 FLen = 0;
    TText FName;
    std::vector<TRecordDataConst> RecordDataConstList;
    std::vector<TRecordDataReference> RecordDataReferenceList;

    bool Read_ParameterRecordDataItem(XmlCursor& element, ReadContext& context);
    // The record's constant bytes as "0xHH" texts joined by ","; empty for an empty record.
    // Only the first maxBytes of them when it is given.
    QString GetConstData(qint32 maxBytes = std::numeric_limits<qint32>::max()) const;
};

// One F-parameter element: what it allows, its default of type V and the initial flags.
template <class V, bool ChangeableInitially, bool VisibleInitially>
struct TF_Parameter {
    // Value-initialized: 0 for the integer types and a default-constructed TText for text.
    V FDefaultValue{};
    TText FAllowedValues;
    // The flags start from the template arguments: TF_Check_iPar starts with both false, TF_SIL
    // with both true, and TF_Block_ID with Changeable false and Visible true.
    bool FChangeable = ChangeableInitially;
    bool FVisible = VisibleInitially;
    bool Read_F_Parameter(XmlCursor& element, ReadContext& context);
};

using TF_Check_iPar = TF_Parameter<TText, false, false>;
using TF_SIL = TF_Parameter<TText, true, true>;
using TF_CRC_Length = TF_Parameter<TText, false, false>;
using TF_CRC_Seed = TF_Parameter<TText, false, true>;
using TF_Passivation = TF_Parameter<TText, false, true>;
using TF_Block_ID = TF_Parameter<qint32, false, true>;
using TF_Par_Version = TF_Parameter<qint32, false, true>;
using TF_Source_Add = TF_Parameter<quint16, true, true>;
using TF_Dest_Add = TF_Parameter<quint16, true, true>;
using TF_WD_Time = TF_Parameter<quint16, true, true>;
using TF_Par_CRC = TF_Parameter<quint16, true, true>;
using TF_iPar_CRC = TF_Parameter<quint32, true, true>;

// Parameters read as required children are held by value. The three optional ones are unique_ptrs,
// so a user of the model tests them for null.
struct TF_ParameterRecordDataItem {
    quint16 FF_ParamDescCRC = 0;
    TText FF_SupportedParameters;
    quint16 FIndex = 0;
    quint16 FTransferSequence = 0;
    bool FChangeableWithBump = false;
    TF_Check_iPar F_Check_iPar;
    TF_SIL F_SIL;
    TF_CRC_Length F_CRC_Length;
    std::unique_ptr<TF_CRC_Seed> F_CRC_Seed;
    std::unique_ptr<TF_Passivation> F_Passivation;
    TF_Block_ID F_Block_ID;
    TF_Par_Version F_Par_Version;
    TF_Source_Add F_Source_Add;
    TF_Dest_Add F_Dest_Add;
    TF_WD_Time F_WD_Time;
    TF_Par_CRC F_Par_CRC;
    std::unique_ptr<TF_iPar_CRC> F_iPar_CRC;
    bool Read_F_ParameterRecordDataItem(XmlCursor& element, ReadContext& context);
};

struct TRecordDataList {
    std::unique_ptr<TF_ParameterRecordDataItem> F_ParameterRecordDataItem;
    std::vector<TParameterRecordDataItem> ParameterRecordDataItemList;
    bool Read_RecordDataList(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

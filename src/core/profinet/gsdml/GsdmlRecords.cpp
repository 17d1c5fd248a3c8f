/*
 * Decodes parameter records: ordinary records with their constant and referenced parts, and the
 * F-parameter record with its twelve parameter elements. Plain readers use a static field table
 * with readElement. TF_Parameter's reader is a template defined here and instantiated explicitly
 * for the six argument sets the header aliases use. TRecordDataList ties the two kinds together,
 * holding at most one F-parameter record and any number of ordinary ones.
 */
#include "core/profinet/gsdml/GsdmlRecords.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {

bool TRecordDataConst::Read_Const(XmlCursor& element, ReadContext& context)
{
    static const Field<TRecordDataConst> fields[] = {
        {"Data", &TRecordDataConst::FData},
        {"ByteOffset", &TRecordDataConst::FByteOffset},
    };
    return readElement(element, *this, fields, context);
}

bool TRecordDataReference::Read_Ref(XmlCursor& element, ReadContext& context)
{
    using T = TRecordDataReference;
    // FChangeable and FVisible start true in the struct.
    static const Field<T> fields[] = {
        {"ID", &T::FID},
        {"TextId", &T::FTextId},
        {"ValueItemTarget", &T::FValueItemTarget},
        {"ByteOffset", &T::FByteOffset},
        {"BitOffset", &T::FBitOffset},
        {"DataType", &T::FDataType},
        {"Length", &T::FLength},
        {"BitLength", &T::FBitLength},
        {"DefaultValue", &T::FDefaultValue},
        {"AllowedValues", &T::FAllowedValues},
        {"Changeable", &T::FChangeable},
        {"Visible", &T::FVisible},
    };
    return readElement(element, *this, fields, context);
}

bool TParameterRecordDataItem::Read_ParameterRecordDataItem(XmlCursor& element, ReadContext& context)
{
    using T = TParameterRecordDataItem;
    // The Index attribute is stored in FIndex_ and Length in FLen.
    static const Field<T> fields[] = {
        {"Index", &T::FIndex_},
        {"TransferSequence", &T::FTransferSequence},
        {"ChangeableWithBump", &T::FChangeableWithBump},
        {"Length", &T::FLen},
        {"Name", &T::FName, Source::ChildTextId},
    };
    // Const and Ref children fill separate vectors, so the model does not keep the relative order
    // between a Const and a Ref.
    return readElement(element, *this, fields, context, items("Const", RecordDataConstList, &TRecordDataConst::Read_Const),
                        items("Ref", RecordDataReferenceList, &TRecordDataReference::Read_Ref));
}

template <class V, bool ChangeableInitially, bool VisibleInitially>
bool TF_Parameter<V, ChangeableInitially, VisibleInitially>::Read_F_Parameter(XmlCursor& element,
                                                                              ReadContext& context)
{
    using T = TF_Parameter;
    // A static local in a class template member exists once per instantiation, so each distinct
    // TF_Parameter type has its own table. Every table lists the same four names.
    static const Field<T> fields[] = {
        {"DefaultValue", &T::FDefaultValue},
        {"AllowedValues", &T::FAllowedValues},
        {"Changeable", &T::FChangeable},
        {"Visible", &T::FVisible},
    };
    return readElement(element, *this, fields, context);
}

// These instantiations are needed because Read_F_Parameter is defined only in this source. The six
// argument sets cover all twelve aliases; for example, TF_Source_Add, TF_Dest_Add, TF_WD_Time and
// TF_Par_CRC all name TF_Parameter<quint16, true, true>. An alias with a new argument set needs
// its own line here, or its reader will not link.
template struct TF_Parameter<TText, false, false>;
template struct TF_Parameter<TText, true, true>;
template struct TF_Parameter<TText, false, true>;
template struct TF_Parameter<qint32, false, true>;
template struct TF_Parameter<quint16, true, true>;
template struct TF_Parameter<quint32, true, true>;

bool TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem(XmlCursor& element, ReadContext& context)
{
    using T = TF_ParameterRecordDataItem;
    static const Field<T> fields[] = {
        {"F_ParamDescCRC", &T::FF_ParamDescCRC},
        {"F_SupportedParameters", &T::FF_SupportedParameters},
        {"Index", &T::FIndex},
        {"TransferSequence", &T::FTransferSequence},
        {"ChangeableWithBump", &T::FChangeableWithBump},
    };
    // Nine parameters are required and held inline. F_CRC_Seed, F_Passivation and F_iPar_CRC are
    // optional and kept in unique_ptrs, and only the first two of those are marked
    // ignoringFailure.
    return readElement(element, *this, fields, context,
                       requiredChild("F_Check_iPar", F_Check_iPar, &TF_Check_iPar::Read_F_Parameter),
                       requiredChild("F_SIL", F_SIL, &TF_SIL::Read_F_Parameter),
                       requiredChild("F_CRC_Length", F_CRC_Length, &TF_CRC_Length::Read_F_Parameter),
                       optionalChild("F_CRC_Seed", F_CRC_Seed, &TF_CRC_Seed::Read_F_Parameter).ignoringFailure(),
                       optionalChild("F_Passivation", F_Passivation, &TF_Passivation::Read_F_Parameter).ignoringFailure(),
                       requiredChild("F_Block_ID", F_Block_ID, &TF_Block_ID::Read_F_Parameter),
                       requiredChild("F_Par_Version", F_Par_Version, &TF_Par_Version::Read_F_Parameter),
                       requiredChild("F_Source_Add", F_Source_Add, &TF_Source_Add::Read_F_Parameter),
                       requiredChild("F_Dest_Add", F_Dest_Add, &TF_Dest_Add::Read_F_Parameter),
                       requiredChild("F_WD_Time", F_WD_Time, &TF_WD_Time::Read_F_Parameter),
                       requiredChild("F_Par_CRC", F_Par_CRC, &TF_Par_CRC::Read_F_Parameter),
                       optionalChild("F_iPar_CRC", F_iPar_CRC, &TF_iPar_CRC::Read_F_Parameter));
}

bool TRecordDataList::Read_RecordDataList(XmlCursor& element, ReadContext& context)
{
    // The F-parameter record is optional and marked ignoringFailure, while ParameterRecordDataItem
    // children may repeat into their vector.
    return readChildren(element, context,
                        optionalChild("F_ParameterRecordDataItem", F_ParameterRecordDataItem,
                                      &TF_ParameterRecordDataItem::Read_F_ParameterRecordDataItem)
                            .ignoringFailure(),
                        items("ParameterRecordDataItem", ParameterRecordDataItemList,
                              &TParameterRecordDataItem::Read_ParameterRecordDataItem));
}

}  // namespace lumicor::gsdml

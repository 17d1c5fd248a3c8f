#include "core/profinet/gsdml/GsdmlDiagnosis.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {
namespace {

template <class T>
bool readApi(const pugi::xml_node& element, T& item, ReadContext& context)
{
    static const Field<T> fields[] = {{"API", &T::FAPI}};
    return readFields(element, item, fields, context);
}

// ErrorType, maintenance state and texts shared by the channel and profile channel diagnosis items.
template <class T>
bool readChannelDiagFields(const pugi::xml_node& element, T& item, ReadContext& context)
{
    static const Field<T> fields[] = {
        {"ErrorType", &T::FErrorType},
        {"MaintenanceAlarmState", &T::FMaintenanceAlarmState},
        {"Name", &T::FName, Source::RequiredChildTextId},
        {"Help", &T::FHelp, Source::ChildTextId},
    };
    return readFields(element, item, fields, context);
}

template <class T>
bool readChannelDiag(const pugi::xml_node& element, T& item, ReadContext& context)
{
    return readChannelDiagFields(element, item, context)
           && readItems(element.child("ExtChannelDiagList"), context,
                        items("ExtChannelDiagItem", item.ExtChannelDiagList, &TExtChannelDiagItem::Read_ExtChannelDiagItem));
}

// Reason and texts shared by the process alarm items.
template <class T>
bool readProcessAlarmFields(const pugi::xml_node& element, T& item, ReadContext& context)
{
    static const Field<T> fields[] = {
        {"Reason", &T::FReason},
        {"Name", &T::FName, Source::RequiredChildTextId},
        {"Help", &T::FHelp, Source::ChildTextId},
    };
    return readFields(element, item, fields, context);
}

// The mixed extended process alarm list of the system-defined and profile alarm items.
bool readExtProcessAlarms(const pugi::xml_node& element, std::vector<TExtChannelProcessAlarmEntry>& list,
                          ReadContext& context)
{
    return readItems(element.child("ExtChannelProcessAlarmList"), context,
                     items("ExtChannelProcessAlarmItem", list, &TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem),
                     items("ProfileExtChannelProcessAlarmItem", list,
                           &TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem));
}

template <class T>
bool readNameAndHelp(const pugi::xml_node& element, T& item, ReadContext& context)
{
    static const Field<T> fields[] = {
        {"Name", &T::FName, Source::ChildTextId},
        {"Help", &T::FHelp, Source::ChildTextId},
    };
    return readFields(element, item, fields, context);
}

}  // namespace

bool TExtChannelAddValue::Read_DataItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TExtChannelAddValue> fields[] = {
        {"Id", &TExtChannelAddValue::FId},
        {"DataType", &TExtChannelAddValue::FDataType},
    };
    return readFields(element, *this, fields, context);
}

bool TExtChannelDiagItem::Read_ExtChannelDiagItem(const pugi::xml_node& element, ReadContext& context)
{
    return readChannelDiagFields(element, *this, context)
           && readItems(element.child("ExtChannelAddValue"), context,
                        items("DataItem", ExtChannelAddValueList, &TExtChannelAddValue::Read_DataItem));
}

bool TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem(const pugi::xml_node& element,
                                                                      ReadContext& context)
{
    static const Field<TSystemDefinedChannelDiagItem> fields[] = {
        {"ErrorType", &TSystemDefinedChannelDiagItem::FErrorType}};
    return readFields(element, *this, fields, context)
           && readItems(element.child("ExtChannelDiagList"), context,
                        items("ExtChannelDiagItem", ExtChannelDiagList, &TExtChannelDiagItem::Read_ExtChannelDiagItem),
                        items("ProfileExtChannelDiagItem", ExtChannelDiagList,
                              &TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem));
}

bool TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem(const pugi::xml_node& element, ReadContext& context)
{
    return Read_SystemDefinedChannelDiagItem(element, context) && readApi(element, *this, context);
}

bool TChannelDiagItem::Read_ChannelDiagItem(const pugi::xml_node& element, ReadContext& context)
{
    return readChannelDiag(element, *this, context);
}

bool TProfileChannelDiagItem::Read_ProfileChannelDiagItem(const pugi::xml_node& element, ReadContext& context)
{
    return readApi(element, *this, context) && readChannelDiag(element, *this, context);
}

bool TChannelDiagList::Read_ChannelDiagList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("ChannelDiagItem", ChannelDiagItemList, &TChannelDiagItem::Read_ChannelDiagItem),
                     items("SystemDefinedChannelDiagItem", SystemDefinedChannelDiagItemList,
                           &TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem),
                     items("ProfileChannelDiagItem", ProfileChannelDiagItemList,
                           &TProfileChannelDiagItem::Read_ProfileChannelDiagItem));
}

bool TProcessAlarmReasonAddValue::Read_DataItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TProcessAlarmReasonAddValue> fields[] = {
        {"Id", &TProcessAlarmReasonAddValue::FId},
        {"DataType", &TProcessAlarmReasonAddValue::FDataType},
    };
    return readFields(element, *this, fields, context);
}

bool TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context)
{
    return readProcessAlarmFields(element, *this, context)
           && readItems(element.child("ProcessAlarmReasonAddValue"), context,
                        items("DataItem", ProcessAlarmReasonAddValueList, &TProcessAlarmReasonAddValue::Read_DataItem));
}

bool TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem(const pugi::xml_node& element,
                                                                                      ReadContext& context)
{
    static const Field<TSystemDefinedChannelProcessAlarmItem> fields[] = {
        {"Reason", &TSystemDefinedChannelProcessAlarmItem::FReason}};
    return readFields(element, *this, fields, context)
           && readExtProcessAlarms(element, ExtChannelProcessAlarmList, context);
}

bool TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem(const pugi::xml_node& element,
                                                                                ReadContext& context)
{
    return Read_SystemDefinedChannelProcessAlarmItem(element, context) && readApi(element, *this, context);
}

bool TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context)
{
    return readProcessAlarmFields(element, *this, context)
           && readItems(element.child("ExtChannelProcessAlarmList"), context,
                        items("ExtChannelProcessAlarmItem", ExtChannelProcessAlarmList,
                              &TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem));
}

bool TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem(const pugi::xml_node& element,
                                                                          ReadContext& context)
{
    return readApi(element, *this, context) && readProcessAlarmFields(element, *this, context)
           && readExtProcessAlarms(element, ExtChannelProcessAlarmList, context);
}

bool TChannelProcessAlarmList::Read_ChannelProcessAlarmList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context,
                     items("ChannelProcessAlarmItem", ChannelProcessAlarmItem,
                           &TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem),
                     items("SystemDefinedChannelProcessAlarmItem", SystemDefinedChannelProcessAlarmItem,
                           &TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem),
                     items("ProfileChannelProcessAlarmItem", ProfileChannelProcessAlarmItem,
                           &TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem));
}

bool TValueItemReference::Read_Ref(const pugi::xml_node& element, ReadContext& context)
{
    using T = TValueItemReference;
    static const Field<T> fields[] = {
        {"ValueItemTarget", &T::FValueItemTarget},
        {"ByteOffset", &T::FByteOffset},
        {"BitOffset", &T::FBitOffset},
        {"BitLength", &T::FBitLength},
        {"TextId", &T::FTextId},
        {"Length", &T::FLength},
        {"DataType", &T::FDataType},
        {"DefaultValue", &T::FDefaultValue},
    };
    return readFields(element, *this, fields, context);
}

bool TUnitDiagTypeItem::Read_UnitDiagTypeItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TUnitDiagTypeItem> fields[] = {
        {"UserStructureIdentifier", &TUnitDiagTypeItem::FUserStructureIdentifier}};
    return readFields(element, *this, fields, context) && readNameAndHelp(element, *this, context)
           && readItems(element, context, items("Ref", ValueItemReferenceList, &TValueItemReference::Read_Ref));
}

bool TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem(const pugi::xml_node& element, ReadContext& context)
{
    return Read_UnitDiagTypeItem(element, context) && readApi(element, *this, context);
}

bool TUnitDiagTypeList::Read_UnitDiagTypeList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("UnitDiagTypeItem", UnitDiagTypeList, &TUnitDiagTypeItem::Read_UnitDiagTypeItem),
                     items("ProfileUnitDiagTypeItem", UnitDiagTypeList,
                           &TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem));
}

bool TErrorCode2Value::Read_ErrorCode2Value(const pugi::xml_node& element, ReadContext& context)
{
    return readNameAndHelp(element, *this, context);
}

bool TErrorCode2Item::Read_ErrorCode2Item(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TErrorCode2Item> fields[] = {{"ErrorCode2", &TErrorCode2Item::FErrorCode2}};
    return readFields(element, *this, fields, context) && readNameAndHelp(element, *this, context);
}

bool TLogBookEntryItem::Read_LogBookEntryItem(const pugi::xml_node& element, ReadContext& context)
{
    static const Field<TLogBookEntryItem> fields[] = {{"Status", &TLogBookEntryItem::FStatus}};
    return readFields(element, *this, fields, context)
           && readOptionalChild(element, "ErrorCode2Value", ErrorCode2Value, &TErrorCode2Value::Read_ErrorCode2Value,
                                context)
           && readItems(element.child("ErrorCode2List"), context,
                        items("ErrorCode2Item", ErrorCode2List, &TErrorCode2Item::Read_ErrorCode2Item));
}

bool TLogBookEntryList::Read_LogBookEntryList(const pugi::xml_node& element, ReadContext& context)
{
    return readItems(element, context, items("LogBookEntryItem", LogBookEntryList, &TLogBookEntryItem::Read_LogBookEntryItem));
}

}  // namespace lumicor::gsdml

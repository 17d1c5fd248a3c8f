/*
 * Reads the diagnosis and alarm descriptions: channel diagnosis items, process alarm items, unit
 * diagnosis types and logbook entries, each into its own struct. Item readers pair a static table
 * of fields, taken from attributes or child text IDs, with the child rules of GsdmlChildren that
 * fill nested lists through the other item readers here. Profile variants first read their API
 * attribute and then reuse the reader of their plain or system-defined counterpart on the same
 * element, so a failing API skips all other reading. The list readers only collect items, and each
 * stops at the first item that fails.
 */
#include "core/profinet/gsdml/GsdmlDiagnosis.h"

#include "core/profinet/gsdml/GsdmlChildren.h"
#include "core/profinet/gsdml/GsdmlFields.h"

namespace lumicor::gsdml {
namespace {

// One static table per T, holding only API, so readAttributes takes just that attribute and leaves
// the rest of the element to the reader called after it.
template <class T>
bool readApiAttribute(XmlCursor& element, T& item, ReadContext& context)
{
    static const Field<T> fields[] = {{"API", &T::FAPI}};
    return readAttributes(element, item, fields, context);
}

// ErrorType, maintenance state and texts shared by the channel diagnosis items, with the
// children each kind takes.
template <class T, class... Rules>
bool readChannelDiagFields(XmlCursor& element, T& item, ReadContext& context, Rules... rules)
{
    // Name is a required child text ID: when it is missing, readElement resets every rule, which
    // empties the lists already filled, and returns false. Help may be absent.
    static const Field<T> fields[] = {
        {"ErrorType", &T::FErrorType},
        {"MaintenanceAlarmState", &T::FMaintenanceAlarmState},
        {"Name", &T::FName, Source::RequiredChildTextId},
        {"Help", &T::FHelp, Source::ChildTextId},
    };
    return readElement(element, item, fields, context, rules...);
}

template <class T>
bool readChannelDiag(XmlCursor& element, T& item, ReadContext& context)
{
    // Only ExtChannelDiagItem children of the ExtChannelDiagList wrapper are read; other children
    // there are skipped, unlike in the system-defined reader.
    return readChannelDiagFields(element, item, context,
                                 within("ExtChannelDiagList", items("ExtChannelDiagItem", item.ExtChannelDiagList,
                                                                    &TExtChannelDiagItem::Read_ExtChannelDiagItem)));
}

// Reason and texts shared by the process alarm items, with the children each kind takes.
template <class T, class... Rules>
bool readProcessAlarm(XmlCursor& element, T& item, ReadContext& context, Rules... rules)
{
    // As for channel items, a missing Name child fails the alarm item and empties its lists.
    static const Field<T> fields[] = {
        {"Reason", &T::FReason},
        {"Name", &T::FName, Source::RequiredChildTextId},
        {"Help", &T::FHelp, Source::ChildTextId},
    };
    return readElement(element, item, fields, context, rules...);
}

// The mixed extended process alarm list of the system-defined and profile alarm items.
auto extProcessAlarms(std::vector<TExtChannelProcessAlarmEntry>& list)
{
    // The two item rules follow one another, so they form one walk: items of both kinds land in
    // the one list in document order, and a failing item of either kind stops the reading of both.
    return within("ExtChannelProcessAlarmList",
                  items("ExtChannelProcessAlarmItem", list, &TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem),
                  items("ProfileExtChannelProcessAlarmItem", list,
                        &TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem));
}

template <class T, class... Rules>
bool readNameAndHelp(XmlCursor& element, T& item, ReadContext& context, Rules... rules)
{
    // Both texts are optional here, so an element with neither child still reads.
    static const Field<T> fields[] = {
        {"Name", &T::FName, Source::ChildTextId},
        {"Help", &T::FHelp, Source::ChildTextId},
    };
    return readElement(element, item, fields, context, rules...);
}

}  // namespace

bool TExtChannelAddValue::Read_DataItem(XmlCursor& element, ReadContext& context)
{
    // Only these two fields are described and no rules are given, so any child element is passed
    // over.
    static const Field<TExtChannelAddValue> fields[] = {
        {"Id", &TExtChannelAddValue::FId},
        {"DataType", &TExtChannelAddValue::FDataType},
    };
    return readElement(element, *this, fields, context);
}

bool TExtChannelDiagItem::Read_ExtChannelDiagItem(XmlCursor& element, ReadContext& context)
{
    // Added values sit in an ExtChannelAddValue wrapper, one entry per DataItem. The fields come
    // first in reading order, so a failing ErrorType or MaintenanceAlarmState leaves the list
    // unread.
    return readChannelDiagFields(
        element, *this, context,
        within("ExtChannelAddValue", items("DataItem", ExtChannelAddValueList, &TExtChannelAddValue::Read_DataItem)));
}

bool TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem(XmlCursor& element,
                                                                      ReadContext& context)
{
    // Only ErrorType is described, so unlike channel items no Name child is required.
    static const Field<TSystemDefinedChannelDiagItem> fields[] = {
        {"ErrorType", &TSystemDefinedChannelDiagItem::FErrorType}};
    // ExtChannelDiagItem and ProfileExtChannelDiagItem children both go into ExtChannelDiagList in
    // one walk, in document order.
    return readElement(element, *this, fields, context,
                       within("ExtChannelDiagList",
                              items("ExtChannelDiagItem", ExtChannelDiagList, &TExtChannelDiagItem::Read_ExtChannelDiagItem),
                              items("ProfileExtChannelDiagItem", ExtChannelDiagList,
                                    &TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem)));
}

bool TProfileExtChannelDiagItem::Read_ProfileExtChannelDiagItem(XmlCursor& element, ReadContext& context)
{
    // If the API attribute fails, && skips the system-defined reading and leaves ErrorType and the
    // list at their initial state.
    return readApiAttribute(element, *this, context) && Read_SystemDefinedChannelDiagItem(element, context);
}

bool TChannelDiagItem::Read_ChannelDiagItem(XmlCursor& element, ReadContext& context)
{
    return readChannelDiag(element, *this, context);
}

bool TProfileChannelDiagItem::Read_ProfileChannelDiagItem(XmlCursor& element, ReadContext& context)
{
    // API first; only when it reads is the element read as a plain channel item.
    return readApiAttribute(element, *this, context) && readChannelDiag(element, *this, context);
}

bool TChannelDiagList::Read_ChannelDiagList(XmlCursor& element, ReadContext& context)
{
    // The three rules follow one another and form one walk: each kind goes into its own list, and
    // the first failing item of any kind stops all three while the items read before it stay.
    // Example: children A, B and C of the three kinds, with B failing, leave A in its list, drop B
    // and leave C unread.
    return readChildren(element, context, items("ChannelDiagItem", ChannelDiagItemList, &TChannelDiagItem::Read_ChannelDiagItem),
                     items("SystemDefinedChannelDiagItem", SystemDefinedChannelDiagItemList,
                           &TSystemDefinedChannelDiagItem::Read_SystemDefinedChannelDiagItem),
                     items("ProfileChannelDiagItem", ProfileChannelDiagItemList,
                           &TProfileChannelDiagItem::Read_ProfileChannelDiagItem));
}

bool TProcessAlarmReasonAddValue::Read_DataItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TProcessAlarmReasonAddValue> fields[] = {
        {"Id", &TProcessAlarmReasonAddValue::FId},
        {"DataType", &TProcessAlarmReasonAddValue::FDataType},
    };
    return readElement(element, *this, fields, context);
}

bool TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem(XmlCursor& element, ReadContext& context)
{
    // The reason's added values sit in a ProcessAlarmReasonAddValue wrapper, one entry per
    // DataItem.
    return readProcessAlarm(element, *this, context,
                            within("ProcessAlarmReasonAddValue", items("DataItem", ProcessAlarmReasonAddValueList,
                                                                       &TProcessAlarmReasonAddValue::Read_DataItem)));
}

bool TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem(XmlCursor& element,
                                                                                      ReadContext& context)
{
    // Only Reason is described, so unlike readProcessAlarm no Name child is required.
    static const Field<TSystemDefinedChannelProcessAlarmItem> fields[] = {
        {"Reason", &TSystemDefinedChannelProcessAlarmItem::FReason}};
    return readElement(element, *this, fields, context, extProcessAlarms(ExtChannelProcessAlarmList));
}

bool TProfileExtChannelProcessAlarmItem::Read_ProfileExtChannelProcessAlarmItem(XmlCursor& element,
                                                                                ReadContext& context)
{
    // API first, then the system-defined reading of the same element.
    return readApiAttribute(element, *this, context) && Read_SystemDefinedChannelProcessAlarmItem(element, context);
}

bool TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem(XmlCursor& element, ReadContext& context)
{
    // Only ExtChannelProcessAlarmItem children are taken from the list wrapper; profile items are
    // skipped, unlike with extProcessAlarms.
    return readProcessAlarm(element, *this, context,
                            within("ExtChannelProcessAlarmList",
                                   items("ExtChannelProcessAlarmItem", ExtChannelProcessAlarmList,
                                         &TExtChannelProcessAlarmItem::Read_ExtChannelProcessAlarmItem)));
}

bool TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem(XmlCursor& element,
                                                                          ReadContext& context)
{
    return readApiAttribute(element, *this, context)
           && readProcessAlarm(element, *this, context, extProcessAlarms(ExtChannelProcessAlarmList));
}

bool TChannelProcessAlarmList::Read_ChannelProcessAlarmList(XmlCursor& element, ReadContext& context)
{
    // As with channel diagnosis, one walk feeds the three lists, and the first failing item stops
    // all of them.
    return readChildren(element, context, items("ChannelProcessAlarmItem", ChannelProcessAlarmItem,
                           &TChannelProcessAlarmItem::Read_ChannelProcessAlarmItem),
                     items("SystemDefinedChannelProcessAlarmItem", SystemDefinedChannelProcessAlarmItem,
                           &TSystemDefinedChannelProcessAlarmItem::Read_SystemDefinedChannelProcessAlarmItem),
                     items("ProfileChannelProcessAlarmItem", ProfileChannelProcessAlarmItem,
                           &TProfileChannelProcessAlarmItem::Read_ProfileChannelProcessAlarmItem));
}

bool TValueItemReference::Read_Ref(XmlCursor& element, ReadContext& context)
{
    using T = TValueItemReference;
    // The eight fields carry no Source, like API in readApiAttribute, and no child rules are
    // given.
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
    return readElement(element, *this, fields, context);
}

bool TUnitDiagTypeItem::Read_UnitDiagTypeItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TUnitDiagTypeItem> fields[] = {
        {"UserStructureIdentifier", &TUnitDiagTypeItem::FUserStructureIdentifier}};
    // UserStructureIdentifier is read on its own first, so a failing attribute skips Name, Help
    // and the references. Ref elements are direct children, with no wrapper.
    return readAttributes(element, *this, fields, context)
           && readNameAndHelp(element, *this, context,
                              items("Ref", ValueItemReferenceList, &TValueItemReference::Read_Ref));
}

bool TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem(XmlCursor& element, ReadContext& context)
{
    return readApiAttribute(element, *this, context) && Read_UnitDiagTypeItem(element, context);
}

bool TUnitDiagTypeList::Read_UnitDiagTypeList(XmlCursor& element, ReadContext& context)
{
    // Both kinds share UnitDiagTypeList in one walk, in document order; a failing item of either
    // kind stops both.
    return readChildren(element, context, items("UnitDiagTypeItem", UnitDiagTypeList, &TUnitDiagTypeItem::Read_UnitDiagTypeItem),
                     items("ProfileUnitDiagTypeItem", UnitDiagTypeList,
                           &TProfileUnitDiagTypeItem::Read_ProfileUnitDiagTypeItem));
}

bool TErrorCode2Value::Read_ErrorCode2Value(XmlCursor& element, ReadContext& context)
{
    // Name and Help are the only content, and both are optional.
    return readNameAndHelp(element, *this, context);
}

bool TErrorCode2Item::Read_ErrorCode2Item(XmlCursor& element, ReadContext& context)
{
    static const Field<TErrorCode2Item> fields[] = {{"ErrorCode2", &TErrorCode2Item::FErrorCode2}};
    // ErrorCode2 is read first; if it fails, the texts are not read.
    return readAttributes(element, *this, fields, context) && readNameAndHelp(element, *this, context);
}

bool TLogBookEntryItem::Read_LogBookEntryItem(XmlCursor& element, ReadContext& context)
{
    static const Field<TLogBookEntryItem> fields[] = {{"Status", &TLogBookEntryItem::FStatus}};
    // The optional child precedes the wrapper in reading order: a failing ErrorCode2Value fails
    // the entry and leaves ErrorCode2List empty, even if the list came first in the document,
    // while an absent one simply stays null.
    return readElement(
        element, *this, fields, context,
        optionalChild("ErrorCode2Value", ErrorCode2Value, &TErrorCode2Value::Read_ErrorCode2Value),
        within("ErrorCode2List", items("ErrorCode2Item", ErrorCode2List, &TErrorCode2Item::Read_ErrorCode2Item)));
}

bool TLogBookEntryList::Read_LogBookEntryList(XmlCursor& element, ReadContext& context)
{
    // A failing entry is dropped and stops the reading of every entry after it.
    return readChildren(element, context, items("LogBookEntryItem", LogBookEntryList, &TLogBookEntryItem::Read_LogBookEntryItem));
}

}  // namespace lumicor::gsdml

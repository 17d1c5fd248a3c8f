/*
 * Holds, as plain structs, the data read from the diagnosis elements. Each struct pairs its stored
 * fields with one Read_ method that takes an XmlCursor on the element and a ReadContext and
 * returns bool. A list struct owns its items by value in vectors, and those items own their
 * sub-items, so one top-level object owns the whole tree. Where an entry may be a plain item or a
 * profile item, a std::variant holds one of the two. Each profile form derives from its base item,
 * keeps that item's fields and adds an FAPI field.
 */
#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"
#include "core/profinet/gsdml/GsdmlText.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// Channel diagnosis, process alarms, unit diagnosis types and log-book entries.
namespace lumicor::gsdml {

// ---- Channel diagnosis

struct TExtChannelAddValue {
    // One byte, so an id is limited to 0 through 255; 0 is the value held before any read.
    quint8 FId = 0;
    TText FDataType;
    bool Read_DataItem(XmlCursor& element, ReadContext& context);
};

struct TExtChannelDiagItem {
    quint16 FErrorType = 0;
    TText FMaintenanceAlarmState;
    TText FName;
    TText FHelp;
    // The sub-values of this ext item; each one keeps its own one-byte id and data type text.
    std::vector<TExtChannelAddValue> ExtChannelAddValueList;
    bool Read_ExtChannelDiagItem(XmlCursor& element, ReadContext& context);
};

// Declared ahead because the variant alias below names it, and the type derives from
// TSystemDefinedChannelDiagItem, whose list holds that same variant.
struct TProfileExtChannelDiagItem;
using TExtChannelDiagEntry = std::variant<TExtChannelDiagItem, TProfileExtChannelDiagItem>;

struct TSystemDefinedChannelDiagItem {
    quint16 FErrorType = 0;
    // Each entry is a plain ext item or a profile one. A profile entry carries its own
    // ExtChannelDiagList, so entries can nest to any depth.
    std::vector<TExtChannelDiagEntry> ExtChannelDiagList;
    bool Read_SystemDefinedChannelDiagItem(XmlCursor& element, ReadContext& context);
};

// Inherits FErrorType and the variant list from its base and adds FAPI, so a profile entry can
// hold further nested entries.
struct TProfileExtChannelDiagItem : TSystemDefinedChannelDiagItem {
    quint32 FAPI = 0;
    bool Read_ProfileExtChannelDiagItem(XmlCursor& element, ReadContext& context);
};

struct TChannelDiagItem {
    quint16 FErrorType = 0;
    TText FMaintenanceAlarmState;
    TText FName;
    TText FHelp;
    // Holds only plain TExtChannelDiagItem entries, unlike the variant list of
    // TSystemDefinedChannelDiagItem.
    std::vector<TExtChannelDiagItem> ExtChannelDiagList;
    bool Read_ChannelDiagItem(XmlCursor& element, ReadContext& context);
};

// Repeats the fields of TChannelDiagItem plus FAPI instead of deriving from it, so the two are
// unrelated types and neither converts to the other.
struct TProfileChannelDiagItem {
    quint32 FAPI = 0;
    quint16 FErrorType = 0;
    TText FMaintenanceAlarmState;
    TText FName;
    TText FHelp;
    std::vector<TExtChannelDiagItem> ExtChannelDiagList;
    bool Read_ProfileChannelDiagItem(XmlCursor& element, ReadContext& context);
};

// The three item kinds live in separate vectors, so the relative order of items of different kinds
// is not kept.
struct TChannelDiagList {
    std::vector<TChannelDiagItem> ChannelDiagItemList;
    std::vector<TSystemDefinedChannelDiagItem> SystemDefinedChannelDiagItemList;
    std::vector<TProfileChannelDiagItem> ProfileChannelDiagItemList;
    bool Read_ChannelDiagList(XmlCursor& element, ReadContext& context);
};

// ---- Process alarms

struct TProcessAlarmReasonAddValue {
    quint8 FId = 0;
    TText FDataType;
    bool Read_DataItem(XmlCursor& element, ReadContext& context);
};

struct TExtChannelProcessAlarmItem {
    quint16 FReason = 0;
    TText FName;
    TText FHelp;
    std::vector<TProcessAlarmReasonAddValue> ProcessAlarmReasonAddValueList;
    bool Read_ExtChannelProcessAlarmItem(XmlCursor& element, ReadContext& context);
};

// Declared ahead for the same reason as TProfileExtChannelDiagItem: the variant below names it,
// and its base holds that variant.
struct TProfileExtChannelProcessAlarmItem;
using TExtChannelProcessAlarmEntry = std::variant<TExtChannelProcessAlarmItem, TProfileExtChannelProcessAlarmItem>;

struct TSystemDefinedChannelProcessAlarmItem {
    quint16 FReason = 0;
    std::vector<TExtChannelProcessAlarmEntry> ExtChannelProcessAlarmList;
    bool Read_SystemDefinedChannelProcessAlarmItem(XmlCursor& element, ReadContext& context);
};

struct TProfileExtChannelProcessAlarmItem : TSystemDefinedChannelProcessAlarmItem {
    quint32 FAPI = 0;
    bool Read_ProfileExtChannelProcessAlarmItem(XmlCursor& element, ReadContext& context);
};

struct TChannelProcessAlarmItem {
    quint16 FReason = 0;
    TText FName;
    TText FHelp;
    std::vector<TExtChannelProcessAlarmItem> ExtChannelProcessAlarmList;
    bool Read_ChannelProcessAlarmItem(XmlCursor& element, ReadContext& context);
};

struct TProfileChannelProcessAlarmItem {
    quint32 FAPI = 0;
    quint16 FReason = 0;
    TText FName;
    TText FHelp;
    // Unlike TChannelProcessAlarmItem, whose ext list takes only plain items, this list also takes
    // profile entries, and each of those can carry a further nested list.
    std::vector<TExtChannelProcessAlarmEntry> ExtChannelProcessAlarmList;
    bool Read_ProfileChannelProcessAlarmItem(XmlCursor& element, ReadContext& context);
};

// As in TChannelDiagList, each item kind has its own vector, despite the singular member names.
struct TChannelProcessAlarmList {
    std::vector<TChannelProcessAlarmItem> ChannelProcessAlarmItem;
    std::vector<TSystemDefinedChannelProcessAlarmItem> SystemDefinedChannelProcessAlarmItem;
    std::vector<TProfileChannelProcessAlarmItem> ProfileChannelProcessAlarmItem;
    bool Read_ChannelProcessAlarmList(XmlCursor& element, ReadContext& context);
};

// ---- Unit diagnosis types

struct TValueItemReference {
    TText FValueItemTarget;
    quint32 FByteOffset = 0;
    quint32 FBitOffset = 0;
    quint32 FBitLength = 0;
    TText FTextId;
    quint16 FLength = 0;
    TText FDataType;
    TText FDefaultValue;
    bool Read_Ref(XmlCursor& element, ReadContext& context);
};

struct TUnitDiagTypeItem {
    quint16 FUserStructureIdentifier = 0;
    TText FName;
    TText FHelp;
    std::vector<TValueItemReference> ValueItemReferenceList;
    bool Read_UnitDiagTypeItem(XmlCursor& element, ReadContext& context);
};

// Keeps every field of TUnitDiagTypeItem and adds FAPI. Its separate Read_ method is how the
// profile form is read.
struct TProfileUnitDiagTypeItem : TUnitDiagTypeItem {
    quint32 FAPI = 0;
    bool Read_ProfileUnitDiagTypeItem(XmlCursor& element, ReadContext& context);
};

using TUnitDiagTypeEntry = std::variant<TUnitDiagTypeItem, TProfileUnitDiagTypeItem>;

struct TUnitDiagTypeList {
    // Plain and profile types share one vector through the variant, so their relative order can be
    // kept, unlike the split vectors of TChannelDiagList.
    std::vector<TUnitDiagTypeEntry> UnitDiagTypeList;
    bool Read_UnitDiagTypeList(XmlCursor& element, ReadContext& context);
};

// ---- Log book

struct TErrorCode2Value {
    TText FName;
    TText FHelp;
    bool Read_ErrorCode2Value(XmlCursor& element, ReadContext& context);
};

struct TErrorCode2Item {
    // One byte, so the code ranges from 0 to 255.
    quint8 FErrorCode2 = 0;
    TText FName;
    TText FHelp;
    bool Read_ErrorCode2Item(XmlCursor& element, ReadContext& context);
};

struct TLogBookEntryItem {
    quint32 FStatus = 0;
    // Starts null. Because of the unique_ptr the struct is move-only, so the vector that holds it
    // moves its items when it grows.
    std::unique_ptr<TErrorCode2Value> ErrorCode2Value;
    std::vector<TErrorCode2Item> ErrorCode2List;
    bool Read_LogBookEntryItem(XmlCursor& element, ReadContext& context);
};

struct TLogBookEntryList {
    std::vector<TLogBookEntryItem> LogBookEntryList;
    bool Read_LogBookEntryList(XmlCursor& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

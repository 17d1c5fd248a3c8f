#pragma once

#include "core/profinet/gsdml/GsdmlReadContext.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

// Channel diagnosis, process alarms, unit diagnosis types and log-book entries.
namespace lumicor::gsdml {

// ---- Channel diagnosis

struct TExtChannelAddValue {
    quint8 FId = 0;
    QString FDataType;
    bool Read_DataItem(const pugi::xml_node& element, ReadContext& context);
};

struct TExtChannelDiagItem {
    quint16 FErrorType = 0;
    QString FMaintenanceAlarmState;
    QString FName;
    QString FHelp;
    std::vector<TExtChannelAddValue> ExtChannelAddValueList;
    bool Read_ExtChannelDiagItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileExtChannelDiagItem;
using TExtChannelDiagEntry = std::variant<TExtChannelDiagItem, TProfileExtChannelDiagItem>;

struct TSystemDefinedChannelDiagItem {
    quint16 FErrorType = 0;
    std::vector<TExtChannelDiagEntry> ExtChannelDiagList;
    bool Read_SystemDefinedChannelDiagItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileExtChannelDiagItem : TSystemDefinedChannelDiagItem {
    quint32 FAPI = 0;
    bool Read_ProfileExtChannelDiagItem(const pugi::xml_node& element, ReadContext& context);
};

struct TChannelDiagItem {
    quint16 FErrorType = 0;
    QString FMaintenanceAlarmState;
    QString FName;
    QString FHelp;
    std::vector<TExtChannelDiagItem> ExtChannelDiagList;
    bool Read_ChannelDiagItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileChannelDiagItem {
    quint32 FAPI = 0;
    quint16 FErrorType = 0;
    QString FMaintenanceAlarmState;
    QString FName;
    QString FHelp;
    std::vector<TExtChannelDiagItem> ExtChannelDiagList;
    bool Read_ProfileChannelDiagItem(const pugi::xml_node& element, ReadContext& context);
};

struct TChannelDiagList {
    std::vector<TChannelDiagItem> ChannelDiagItemList;
    std::vector<TSystemDefinedChannelDiagItem> SystemDefinedChannelDiagItemList;
    std::vector<TProfileChannelDiagItem> ProfileChannelDiagItemList;
    bool Read_ChannelDiagList(const pugi::xml_node& element, ReadContext& context);
};

// ---- Process alarms

struct TProcessAlarmReasonAddValue {
    quint8 FId = 0;
    QString FDataType;
    bool Read_DataItem(const pugi::xml_node& element, ReadContext& context);
};

struct TExtChannelProcessAlarmItem {
    quint16 FReason = 0;
    QString FName;
    QString FHelp;
    std::vector<TProcessAlarmReasonAddValue> ProcessAlarmReasonAddValueList;
    bool Read_ExtChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileExtChannelProcessAlarmItem;
using TExtChannelProcessAlarmEntry = std::variant<TExtChannelProcessAlarmItem, TProfileExtChannelProcessAlarmItem>;

struct TSystemDefinedChannelProcessAlarmItem {
    quint16 FReason = 0;
    std::vector<TExtChannelProcessAlarmEntry> ExtChannelProcessAlarmList;
    bool Read_SystemDefinedChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileExtChannelProcessAlarmItem : TSystemDefinedChannelProcessAlarmItem {
    quint32 FAPI = 0;
    bool Read_ProfileExtChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context);
};

struct TChannelProcessAlarmItem {
    quint16 FReason = 0;
    QString FName;
    QString FHelp;
    std::vector<TExtChannelProcessAlarmItem> ExtChannelProcessAlarmList;
    bool Read_ChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileChannelProcessAlarmItem {
    quint32 FAPI = 0;
    quint16 FReason = 0;
    QString FName;
    QString FHelp;
    std::vector<TExtChannelProcessAlarmEntry> ExtChannelProcessAlarmList;
    bool Read_ProfileChannelProcessAlarmItem(const pugi::xml_node& element, ReadContext& context);
};

struct TChannelProcessAlarmList {
    std::vector<TChannelProcessAlarmItem> ChannelProcessAlarmItem;
    std::vector<TSystemDefinedChannelProcessAlarmItem> SystemDefinedChannelProcessAlarmItem;
    std::vector<TProfileChannelProcessAlarmItem> ProfileChannelProcessAlarmItem;
    bool Read_ChannelProcessAlarmList(const pugi::xml_node& element, ReadContext& context);
};

// ---- Unit diagnosis types

struct TValueItemReference {
    QString FValueItemTarget;
    quint32 FByteOffset = 0;
    quint32 FBitOffset = 0;
    quint32 FBitLength = 0;
    QString FTextId;
    quint16 FLength = 0;
    QString FDataType;
    QString FDefaultValue;
    bool Read_Ref(const pugi::xml_node& element, ReadContext& context);
};

struct TUnitDiagTypeItem {
    quint16 FUserStructureIdentifier = 0;
    QString FName;
    QString FHelp;
    std::vector<TValueItemReference> ValueItemReferenceList;
    bool Read_UnitDiagTypeItem(const pugi::xml_node& element, ReadContext& context);
};

struct TProfileUnitDiagTypeItem : TUnitDiagTypeItem {
    quint32 FAPI = 0;
    bool Read_ProfileUnitDiagTypeItem(const pugi::xml_node& element, ReadContext& context);
};

using TUnitDiagTypeEntry = std::variant<TUnitDiagTypeItem, TProfileUnitDiagTypeItem>;

struct TUnitDiagTypeList {
    std::vector<TUnitDiagTypeEntry> UnitDiagTypeList;
    bool Read_UnitDiagTypeList(const pugi::xml_node& element, ReadContext& context);
};

// ---- Log book

struct TErrorCode2Value {
    QString FName;
    QString FHelp;
    bool Read_ErrorCode2Value(const pugi::xml_node& element, ReadContext& context);
};

struct TErrorCode2Item {
    quint8 FErrorCode2 = 0;
    QString FName;
    QString FHelp;
    bool Read_ErrorCode2Item(const pugi::xml_node& element, ReadContext& context);
};

struct TLogBookEntryItem {
    quint32 FStatus = 0;
    std::unique_ptr<TErrorCode2Value> ErrorCode2Value;
    std::vector<TErrorCode2Item> ErrorCode2List;
    bool Read_LogBookEntryItem(const pugi::xml_node& element, ReadContext& context);
};

struct TLogBookEntryList {
    std::vector<TLogBookEntryItem> LogBookEntryList;
    bool Read_LogBookEntryList(const pugi::xml_node& element, ReadContext& context);
};

}  // namespace lumicor::gsdml

/*
 * Fills the rule tables behind each data map table cell by cell, the way a user would, so a test
 * can build a map from a few calls. Each protocol helper picks the read or write (publish or
 * subscribe) table from the MapTable it is given and sets only the cells it names, leaving the
 * rest of the row as it was. all() then hands the whole set, as pointers into this object's
 * members, to code that takes MapTables.
 */
#pragma once

#include "core/datamap/DataMap.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"

namespace lumicor::testing {

// The tables of every map table, filled row by row as a user would.
struct DataMapTestTables {
    void bacnet(MapTable table, int row, const QString& type, int position, const QString& bit, const QString& length,
                const QString& mnemonic = {})
    {
        // Any table other than BacnetRead lands in the write objects.
        RuleTable& rows = table == MapTable::BacnetRead ? objects.read : objects.write;
        rows.setRowTexts(row, {type, "62", QString::number(position), bit, length, "N", "N", mnemonic});
    }
    void modbus(MapTable table, int row, const QString& type, int position, int bit, int points, bool enabled = true)
    {
        using M = ModbusTcpMasterRules;
        const bool read = table == MapTable::ModbusRead;
        RuleTable& rows = read ? modbusRules.read : modbusRules.write;
        // The read and write tables lay out their columns differently, so each cell names its
        // column in both layouts and this picks the one for the chosen table.
        const auto column = [read](M::ReadColumn inRead, M::WriteColumn inWrite) {
            return read ? static_cast<int>(inRead) : static_cast<int>(inWrite);
        };
        rows.setCell(row, column(M::ReadEnable, M::WriteEnable), enabled ? "Y" : "N");
        rows.setCell(row, column(M::ReadIp, M::WriteIp), "10.0.0.2");
        rows.setCell(row, column(M::ReadType, M::WriteType), type);
        rows.setCell(row, column(M::ReadNPoint, M::WriteNPoint), QString::number(points));
        rows.setCell(row, column(M::ReadPosition, M::WritePosition), QString::number(position));
        rows.setCell(row, column(M::ReadBit, M::WriteBit), QString::number(bit));
    }
    void mqtt(MapTable table, int row, int position, int dimension, const QString& mnemonic = {})
    {
        const bool publish = table == MapTable::Publish;
        RuleTable& rows = publish ? topics.publish : topics.subscribe;
        const auto column = [publish](PublishColumn inPublish, SubscribeColumn inSubscribe) {
            return publish ? static_cast<int>(inPublish) : static_cast<int>(inSubscribe);
        };
        // The topic follows the row, so each row gets its own: row 3 gets plant/3.
        rows.setCell(row, column(PubTopic, SubTopic), "plant/" + QString::number(row));
        rows.setCell(row, column(PubDimension, SubDimension), QString::number(dimension));
        rows.setCell(row, column(PubPosition, SubPosition), QString::number(position));
        rows.setCell(row, column(PubMnemonic, SubMnemonic), mnemonic);
    }
    void profinet(int row, int inputs, int outputs, bool enabled = true)
    {
        using P = ProfinetMasterMapping;
        mapping.table.setCell(row, P::Enable, enabled ? "Y" : "N");
        // The address follows the row too: row 1 gets 192.168.0.11.
        mapping.table.setCell(row, P::IpAddress, "192.168.0." + QString::number(row + 10));
        mapping.table.setCell(row, P::NumInput, QString::number(inputs));
        mapping.table.setCell(row, P::NumOutput, QString::number(outputs));
    }

    // Seven entries, one for each MapTable value the helpers above use; the pointers stay valid
    // only while this object lives.
    MapTables all() const
    {
        return {{MapTable::BacnetRead, &objects.read},        {MapTable::BacnetWrite, &objects.write},
                {MapTable::ModbusRead, &modbusRules.read},    {MapTable::ModbusWrite, &modbusRules.write},
                {MapTable::Publish, &topics.publish},         {MapTable::Subscribe, &topics.subscribe},
                {MapTable::ProfinetMapping, &mapping.table}};
    }

    BacnetSlaveObjects objects;
    ModbusTcpMasterRules modbusRules;
    SetTopicRules topics;
    ProfinetMasterMapping mapping;
};

}  // namespace lumicor::testing

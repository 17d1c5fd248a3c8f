/*
 * Decides, per product variant, which rule tables address the gateway's two byte areas and on
 * which side. tablesOf picks the tables from the variant's windows and steps, and tableAccesses
 * gives each table's area and direction. dataMapPlan combines them into two AreaPlans, input then
 * output, and marks the unpositioned sides. The remaining functions map tables to lumicor-cli
 * names and area sizes.
 */
#include "core/datamap/DataMapPlan.h"

#include "core/app/ProductVariant.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/FieldTableChecks.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"

#include <algorithm>

namespace lumicor {
namespace {

bool hasStep(int productVariant, StepButton step)
{
    // The variant's steps come from middleSteps; a step counts only when it appears there.
    const std::vector<StepButton> steps = middleSteps(productVariant);
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// The variant's tables that address the areas: those its steps edit.
std::vector<MapTable> tablesOf(int productVariant)
{
    std::vector<MapTable> tables;
    // The insertion order here (BACnet, Modbus, PROFINET, MQTT) becomes the order of tables on
    // each side, and so the order they are listed in.
    if (hasBacnetSlaveWindow(productVariant))
        tables.insert(tables.end(), {MapTable::BacnetRead, MapTable::BacnetWrite});
    if (hasModbusTcpMasterWindow(productVariant))
        tables.insert(tables.end(), {MapTable::ModbusRead, MapTable::ModbusWrite});
    if (hasStep(productVariant, StepButton::ProfinetMasterAccess))
        tables.push_back(MapTable::ProfinetMapping);
    if (hasStep(productVariant, StepButton::MqttSetTopic))
        tables.insert(tables.end(), {MapTable::Publish, MapTable::Subscribe});
    return tables;
}

bool isMqttRule(MapTable table)
{
    return table == MapTable::Publish || table == MapTable::Subscribe;
}

}  // namespace

std::vector<TableAccess> tableAccesses(MapTable table)
{
    switch (table) {
    // BACnet clients read the objects of the read table and write those of the write table.
    case MapTable::BacnetRead: return {{DataArea::Output, AreaAccess::Reads}};
    case MapTable::BacnetWrite: return {{DataArea::Input, AreaAccess::Fills}};
    case MapTable::ModbusRead: return {{DataArea::Input, AreaAccess::Fills}};
    case MapTable::ModbusWrite: return {{DataArea::Output, AreaAccess::Reads}};
    // The MQTT client publishes what it reads and writes what it receives.
    case MapTable::Publish: return {{DataArea::Input, AreaAccess::Reads}};
    case MapTable::Subscribe: return {{DataArea::Output, AreaAccess::Fills}};
    case MapTable::ProfinetMapping:
        return {{DataArea::Input, AreaAccess::Fills}, {DataArea::Output, AreaAccess::Reads}};
    }
    return {};
}

AreaAccess accessOf(MapTable table, DataArea area)
{
    for (const TableAccess& use : tableAccesses(table)) {
        if (use.area == area)
            return use.access;
    }
    // An area the table does not address gives Reads.
    return AreaAccess::Reads;
}

std::vector<AreaPlan> dataMapPlan(int productVariant)
{
    const std::vector<MapTable> tables = tablesOf(productVariant);
    // A variant with no tables gets no areas, so buildDataMap returns an empty map.
    if (tables.empty())
        return {};
    // Index 0 is input and index 1 is output; buildDataMap relies on this order.
    std::vector<AreaPlan> plans = {{DataArea::Input, 0, {}, {}}, {DataArea::Output, 0, {}, {}}};
    bool fieldHasTable = false;
    bool mqttRules = false;
    for (const MapTable table : tables) {
        (isMqttRule(table) ? mqttRules : fieldHasTable) = true;
        for (const TableAccess& use : tableAccesses(table)) {
            AreaPlan& plan = plans[use.area == DataArea::Input ? 0 : 1];
            (use.access == AreaAccess::Fills ? plan.fillers : plan.readers).tables.push_back(table);
            // The area length is the largest of its tables' sizes, so two tables on one area with
            // different sizes give the larger.
            plan.lengthBytes = std::max(plan.lengthBytes, tableAreaBytes(table));
        }
    }
    // The field side fills the input area and reads the output area; the MQTT client, or
    // without it the HTTP/REST server, takes the input and gives the output.
    if (!fieldHasTable) {
        // With no field table on the map, the field protocol is the unpositioned filler of input
        // and reader of output.
        plans[0].fillers.others = UnpositionedSide::FieldProtocol;
        plans[1].readers.others = UnpositionedSide::FieldProtocol;
    }
    if (!mqttRules) {
        // With no MQTT rules, the HTTP/REST server takes input and gives output, unpositioned.
        plans[0].readers.others = UnpositionedSide::HttpRest;
        plans[1].fillers.others = UnpositionedSide::HttpRest;
    }
    return plans;
}

QString mapTableName(MapTable table)
{
    switch (table) {
    case MapTable::BacnetRead: return QStringLiteral("bacnet-read");
    case MapTable::BacnetWrite: return QStringLiteral("bacnet-write");
    case MapTable::ModbusRead: return QStringLiteral("modbus-read");
    case MapTable::ModbusWrite: return QStringLiteral("modbus-write");
    case MapTable::Publish: return QStringLiteral("publish");
    case MapTable::Subscribe: return QStringLiteral("subscribe");
    case MapTable::ProfinetMapping: return QStringLiteral("profinet-mapping");
    }
    return {};
}

std::optional<MapTable> mapTableNamed(const QString& name)
{
    // A linear scan over every table, comparing names exactly and case-sensitively; an unknown
    // name falls through to nullopt.
    for (const MapTable table : {MapTable::BacnetRead, MapTable::BacnetWrite, MapTable::ModbusRead, MapTable::ModbusWrite,
                                 MapTable::Publish, MapTable::Subscribe, MapTable::ProfinetMapping}) {
        if (mapTableName(table) == name)
            return table;
    }
    return std::nullopt;
}

int tableAreaBytes(MapTable table)
{
    switch (table) {
    case MapTable::BacnetRead:
    case MapTable::BacnetWrite: return BacnetSlaveObjects::NByte;
    case MapTable::ModbusRead:
    case MapTable::ModbusWrite: return ModbusTcpMasterRules::NByte;
    case MapTable::Publish: return SetTopicRules::ByteIn;
    case MapTable::Subscribe: return SetTopicRules::ByteOut;
    case MapTable::ProfinetMapping:
        // One size serves both areas of the mapping, and the static_assert keeps the two constants
        // equal.
        static_assert(ProfinetMasterMapping::Num_Byte_In == ProfinetMasterMapping::Num_Byte_Out);
        return ProfinetMasterMapping::Num_Byte_In;
    }
    return 0;
}

QString dataAreaName(DataArea area)
{
    // Anything but Input is named output.
    return area == DataArea::Input ? QStringLiteral("input") : QStringLiteral("output");
}

}  // namespace lumicor

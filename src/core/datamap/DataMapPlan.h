#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace lumicor {

// The gateway moves data through two internal byte areas, named from the field protocol's side:
// the input area holds what the field side brings in (for the MQTT client or the HTTP/REST
// server to take), the output area what the other side hands to the field side.
enum class DataArea { Input, Output };

enum class AreaAccess { Fills, Reads };

// The rule tables whose rows address bytes of an area.
enum class MapTable { BacnetRead, BacnetWrite, ModbusRead, ModbusWrite, Publish, Subscribe, ProfinetMapping };

// Who else fills or reads an area without addressing bytes in a table.
enum class UnpositionedSide {
    None,
    FieldProtocol,  // the field protocol of a variant without a table for it
    HttpRest,       // the HTTP/REST server: its rules are templates without byte positions
};

// One side of an area: the tables whose rows fill (or read) it and whoever else does.
struct AreaSide {
    std::vector<MapTable> tables;
    UnpositionedSide others = UnpositionedSide::None;
};

// Which tables fill and read an area in a variant.
struct AreaPlan {
    DataArea area = DataArea::Input;
    int lengthBytes = 0;  // the largest extent any of its tables may address
    AreaSide fillers;
    AreaSide readers;
};

// The areas of a variant, input first; empty for a variant without tables that address them.
std::vector<AreaPlan> dataMapPlan(int productVariant);

// How a table's rows use an area.
struct TableAccess {
    DataArea area;
    AreaAccess access;
};
// The areas a table's rows address: one, or two for the PROFINET mapping (a row saves the
// device's inputs into the input area and writes its outputs from the output area).
std::vector<TableAccess> tableAccesses(MapTable table);
// How the table's rows use the area.
AreaAccess accessOf(MapTable table, DataArea area);

// The table's name as lumicor-cli names it ("bacnet-read").
QString mapTableName(MapTable table);
// The table of that lumicor-cli name; nullopt for a table that is not on the map.
std::optional<MapTable> mapTableNamed(const QString& name);
// The area size the table's window checks its positions against.
int tableAreaBytes(MapTable table);
// "input" or "output", as lumicor-cli names the areas.
QString dataAreaName(DataArea area);

}  // namespace lumicor

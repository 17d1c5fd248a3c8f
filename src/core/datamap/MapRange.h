#pragma once

#include "core/datamap/DataMapPlan.h"
#include "core/tables/RuleTable.h"

#include <QString>
#include <vector>

namespace lumicor {

// Bits of an area, numbered across it: bit b of byte n is n * 8 + b.
struct BitRange {
    int first = 0;
    int end = 0;  // one past the last bit

    static BitRange bytes(int firstByte, int count) { return {firstByte * 8, (firstByte + count) * 8}; }
    bool operator==(const BitRange&) const = default;
};

// The bits one row fills or reads in one area.
struct MapRange {
    MapTable table = MapTable::Publish;
    int row = 0;  // in its table, from 1
    DataArea area = DataArea::Input;
    AreaAccess access = AreaAccess::Reads;
    BitRange bits;
    QString mnemonic;
};

// The ranges the rows of a table address on the device: the rows its window saves, without
// disabled rules and rows whose position is not a number; in row order. Byte values come from
// Position and the length of their type; status and binary types address single bits from
// their Start Bit; the PROFINET mapping lays its devices' data one after the other.
std::vector<MapRange> tableRanges(MapTable table, const RuleTable& rows);

}  // namespace lumicor

#pragma once

#include "core/datamap/DataMapPlan.h"
#include "core/datamap/MapRange.h"

#include <map>
#include <vector>

namespace lumicor {

enum class FindingKind {
    Overlap,       // two or more rows fill the same bits
    UnfilledRead,  // a row reads bits that no row fills
    BeyondTable,   // a row reaches past the area size its table addresses
    UnreadFill,    // a row fills bits that no row reads (informational)
};

// Everything but an unread fill is a fault the device would act on.
inline bool isWarning(FindingKind kind) { return kind != FindingKind::UnreadFill; }

struct MapFinding {
    FindingKind kind = FindingKind::Overlap;
    // The bits concerned: the overlapping bits; the bits of the row nobody fills or reads; the
    // bits beyond the table's area.
    std::vector<BitRange> bits;
    // The rows concerned, as indexes into the area's ranges (two or more for an overlap).
    std::vector<int> ranges;
};

struct AreaMap {
    AreaPlan plan;
    // Every row on either side of the area is known by its bits: only then can a read of bits
    // nobody fills (a fill of bits nobody reads) be found.
    bool fillsKnown = false;
    bool readsKnown = false;
    // In address order: first bit, fills before reads, then table and row.
    std::vector<MapRange> ranges;
    // In address order of their first bit.
    std::vector<MapFinding> findings;
};

struct DataMap {
    std::vector<AreaMap> areas;  // input first; none for a variant without tables that address them

    int count(FindingKind kind) const;
    int warningCount() const;
};

// The tables the map is drawn from. A table of the variant that is missing here is not known:
// no step edits the PROFINET mapping, so a project without its file has no rows for it.
using MapTables = std::map<MapTable, const RuleTable*>;

DataMap buildDataMap(int productVariant, const MapTables& tables);

}  // namespace lumicor

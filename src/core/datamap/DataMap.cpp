/*
 * Builds a variant's data map. dataMapPlan gives the areas, each planned table's rows become bit
 * ranges placed into the input or output area, and each area's ranges are sorted before
 * findAreaFindings judges them with the area's known flags. The counts sum findings over all
 * areas.
 */
#include "core/datamap/DataMap.h"

#include "core/datamap/MapFindings.h"

#include <algorithm>
#include <tuple>

namespace lumicor {
namespace {

bool sideKnown(const AreaSide& side, const MapTables& tables)
{
    // A side is known only when no unpositioned party shares it and every one of its tables is a
    // key in tables. A key whose rows pointer is null still counts.
    return side.others == UnpositionedSide::None
        && std::all_of(side.tables.begin(), side.tables.end(),
                       [&](MapTable table) { return tables.count(table) != 0; });
}

bool inPlan(const std::vector<AreaPlan>& plans, MapTable table)
{
    return std::any_of(plans.begin(), plans.end(), [table](const AreaPlan& plan) {
        for (const AreaSide* side : {&plan.fillers, &plan.readers}) {
            if (std::find(side->tables.begin(), side->tables.end(), table) != side->tables.end())
                return true;
        }
        return false;
    });
}

bool inAddressOrder(const MapRange& a, const MapRange& b)
{
    const auto key = [](const MapRange& range) {
        // Sorting by first bit and then by the flag puts fills before reads, since false orders
        // before true; table and row break the remaining ties.
        return std::make_tuple(range.bits.first, range.access != AreaAccess::Fills, range.table, range.row);
    };
    return key(a) < key(b);
}

}  // namespace

int DataMap::count(FindingKind kind) const
{
    int found = 0;
    for (const AreaMap& area : areas)
        found += static_cast<int>(std::count_if(area.findings.begin(), area.findings.end(),
                                                [kind](const MapFinding& finding) { return finding.kind == kind; }));
    return found;
}

int DataMap::warningCount() const
{
    // Unread fills are left out, matching isWarning.
    return count(FindingKind::Overlap) + count(FindingKind::UnfilledRead) + count(FindingKind::BeyondTable);
}

DataMap buildDataMap(int productVariant, const MapTables& tables)
{
    DataMap map;
    const std::vector<AreaPlan> plans = dataMapPlan(productVariant);
    for (const AreaPlan& plan : plans)
        map.areas.push_back({plan, sideKnown(plan.fillers, tables), sideKnown(plan.readers, tables), {}, {}});
    for (const auto& [table, rows] : tables) {
        // Tables without rows, or outside the variant's plan, add no ranges.
        if (!rows || !inPlan(plans, table))
            continue;
        for (MapRange& range : tableRanges(table, *rows))
            map.areas[range.area == DataArea::Input ? 0 : 1].ranges.push_back(std::move(range));
    }
    for (AreaMap& area : map.areas) {
        std::sort(area.ranges.begin(), area.ranges.end(), inAddressOrder);
        area.findings = findAreaFindings(area.ranges, area.fillsKnown, area.readsKnown);
    }
    return map;
}

}  // namespace lumicor

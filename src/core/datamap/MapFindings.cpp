/*
 * Finds, for one area, the bits that two or more fill rows share, the parts of rows that run past
 * their table's area, and fill or read rows whose bits no row of the other side covers.
 * findAreaFindings first sweeps the fill rows for overlaps. It then merges each side's rows into a
 * coverage list, which uncovered walks for every row of the opposite side. Last, it orders all
 * findings by their first bit. The ranges must come sorted by first bit, because coverage only
 * ever merges a range into the last piece it kept. Rows in a finding are indices into that ranges
 * vector.
 */
#include "core/datamap/MapFindings.h"

#include <algorithm>

namespace lumicor {
namespace {

// The part of the range inside the area its table addresses.
BitRange withinTable(const MapRange& range)
{
    // Both ends are clamped to the table's size in bits. With a 4-byte area (end 32), {24, 48}
    // gives {24, 32}, and {40, 48} gives the empty {32, 32}, which callers skip.
    const int end = tableAreaBytes(range.table) * 8;
    return {std::min(range.bits.first, end), std::min(range.bits.end, end)};
}

// Where rows of one access lie, as ascending, disjoint, non-adjacent ranges.
std::vector<BitRange> coverage(const std::vector<MapRange>& ranges, AreaAccess access)
{
    std::vector<BitRange> merged;
    for (const MapRange& range : ranges) {  // in order of first bit
        const BitRange bits = withinTable(range);
        // Empty ranges add nothing, including those lying wholly past the table. A range whose
        // first bit equals the last piece's end is merged into it, so the pieces are never
        // adjacent.
        if (range.access != access || bits.first >= bits.end)
            continue;
        if (!merged.empty() && bits.first <= merged.back().end)
            merged.back().end = std::max(merged.back().end, bits.end);
        else
            merged.push_back(bits);
    }
    return merged;
}

// The parts of bits that cover leaves out.
std::vector<BitRange> uncovered(BitRange bits, const std::vector<BitRange>& cover)
{
    std::vector<BitRange> gaps;
    // Needs cover sorted and disjoint, and skips pieces ending at or before bits.first. For bits
    // {10, 40} against {0, 12}, {20, 25}: from moves to 12, the gap {12, 20} is added, from moves
    // to 25, and the tail {25, 40} is added.
    auto next = std::upper_bound(cover.begin(), cover.end(), bits.first,
                                 [](int bit, const BitRange& covered) { return bit < covered.end; });
    int from = bits.first;
    for (; next != cover.end() && next->first < bits.end; ++next) {
        if (next->first > from)
            gaps.push_back({from, next->first});
        from = std::max(from, next->end);
    }
    if (from < bits.end)
        gaps.push_back({from, bits.end});
    return gaps;
}

// Runs of bits that two or more fills share; a run ends where the set of rows changes.
void addOverlaps(const std::vector<MapRange>& ranges, std::vector<MapFinding>& findings)
{
    // A bit where a fill row's range opens or closes; range is that row's index in ranges. Unlike
    // the other checks, these edges use the unclamped bits, so overlaps past the table are found
    // too.
    struct Edge {
        int at;
        bool opens;
        int range;
    };
    std::vector<Edge> edges;
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
        const MapRange& range = ranges[static_cast<size_t>(i)];
        if (range.access == AreaAccess::Fills && range.bits.first < range.bits.end) {
            edges.push_back({range.bits.first, true, i});
            edges.push_back({range.bits.end, false, i});
        }
    }
    // Order within one position does not matter, because the whole group at that bit is applied
    // before the active set is looked at.
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.at < b.at; });
    // Kept sorted so that the set can be compared with a finding's rows and is stored in ascending
    // index order.
    std::vector<int> active;  // ascending
    // Only findings added by this call may be lengthened; entries already in the vector are left
    // alone.
    const size_t firstFound = findings.size();
    for (size_t e = 0; e < edges.size();) {
        const int at = edges[e].at;
        for (; e < edges.size() && edges[e].at == at; ++e) {
            const auto place = std::lower_bound(active.begin(), active.end(), edges[e].range);
            if (edges[e].opens)
                active.insert(place, edges[e].range);
            else
                active.erase(place);
        }
        // The last group closes every range, so no later edge exists to end a run there.
        if (active.size() < 2 || e == edges.size())
            continue;
        // The run lasts until the next edge, where the set changes. For example, fills {0, 32} and
        // {16, 48} give one overlap {16, 32} naming both rows.
        const int next = edges[e].at;
        MapFinding* last = findings.size() > firstFound ? &findings.back() : nullptr;
        if (last && last->bits.back().end == at && last->ranges == active)
            last->bits.back().end = next;
        else
            findings.push_back({FindingKind::Overlap, {{at, next}}, active});
    }
}

}  // namespace

std::vector<MapFinding> findAreaFindings(const std::vector<MapRange>& ranges, bool fillsKnown, bool readsKnown)
{
    std::vector<MapFinding> findings;
    addOverlaps(ranges, findings);
    const std::vector<BitRange> filled = coverage(ranges, AreaAccess::Fills);
    const std::vector<BitRange> read = coverage(ranges, AreaAccess::Reads);
    for (int i = 0; i < static_cast<int>(ranges.size()); ++i) {
        const MapRange& range = ranges[static_cast<size_t>(i)];
        const BitRange inside = withinTable(range);
        // Bits past the table get their own finding. With table end 32, row {24, 48} gives {32,
        // 48}, and max keeps row {40, 48} at {40, 48}.
        if (inside.end < range.bits.end)
            findings.push_back({FindingKind::BeyondTable, {{std::max(inside.end, range.bits.first), range.bits.end}}, {i}});
        const bool fills = range.access == AreaAccess::Fills;
        // A side whose rows are not all known cannot prove that bits go unread or unfilled, so the
        // check is skipped. The beyond-table check above has already run.
        if (fills ? !readsKnown : !fillsKnown)
            continue;
        // Only the part inside the table is compared with the other side, so bits past it are not
        // reported a second time.
        std::vector<BitRange> gaps = uncovered(inside, fills ? read : filled);
        if (!gaps.empty())
            findings.push_back({fills ? FindingKind::UnreadFill : FindingKind::UnfilledRead, std::move(gaps), {i}});
    }
    // Stable, so findings starting at the same bit keep the order they were added in: overlaps
    // first, then the per-row findings in the order of ranges.
    std::stable_sort(findings.begin(), findings.end(), [](const MapFinding& a, const MapFinding& b) {
        return a.bits.front().first < b.bits.front().first;
    });
    return findings;
}

}  // namespace lumicor

/*
 * Lays out a DataMap in unzoomed units for drawing and hit tests. Each area gets a heading and
 * rows of bytesPerRow bytes. Each row has a fills lane on top and a reads lane below, holding
 * rectangles for range pieces and finding marks. The constructor cuts every range and marked
 * finding into per-row pieces with addPieces. placeRows then merges runs of empty rows and gives
 * rows their vertical positions, and areas are stacked downward. hitAt reverses this for a pointer
 * position and relies on rows being sorted by top.
 */
#include "ui/datamap/DataMapGeometry.h"

#include <algorithm>

namespace lumicor {
namespace {

DataMapGeometry::Lane laneOf(AreaAccess access)
{
    return access == AreaAccess::Fills ? DataMapGeometry::Lane::Fills : DataMapGeometry::Lane::Reads;
}

DataMapGeometry::Mark markOf(FindingKind kind)
{
    switch (kind) {
    case FindingKind::Overlap: return DataMapGeometry::Mark::Overlap;
    case FindingKind::UnfilledRead: return DataMapGeometry::Mark::Unfilled;
    // Every kind other than Overlap and UnfilledRead is marked Beyond.
    default: return DataMapGeometry::Mark::Beyond;
    }
}

bool untouched(const DataMapGeometry::StripRow& row)
{
    return row.pieces.empty() && row.marks.empty();
}

}  // namespace

// At least one byte per row keeps the row loops and the row-index divisions from working with
// zero.
DataMapGeometry::DataMapGeometry(const DataMap& map, int bytesPerRow) : bytesPerRow_(std::max(1, bytesPerRow))
{
    double top = Margin + LegendHeight;
    for (const AreaMap& area : map.areas) {
        int farthest = area.plan.lengthBytes;
        for (const MapRange& range : area.ranges)
            farthest = std::max(farthest, (range.bits.end + 7) / 8);
        // The shown length is capped at twice the plan length. A plan of 16 bytes with a range
        // reaching byte 100 shows 32; a plan of 0 shows no rows.
        const int shown = std::min(farthest, 2 * area.plan.lengthBytes);
        std::vector<StripRow> rows;
        for (int first = 0; first < shown; first += bytesPerRow_)
            rows.push_back({first, std::min(bytesPerRow_, shown - first), false, 0, {}, {}});
        for (int i = 0; i < static_cast<int>(area.ranges.size()); ++i) {
            const MapRange& range = area.ranges[static_cast<size_t>(i)];
            // Each piece keeps the index of its range, which hitAt returns and rangeCentre
            // searches for.
            addPieces(rows, shown, range.bits, laneOf(range.access), [i](StripRow& row, QRectF rect, bool first) {
                row.pieces.push_back({i, rect, first});
            });
        }
        for (const MapFinding& finding : area.findings) {
            if (finding.kind == FindingKind::UnreadFill)
                continue;  // a note, not marked
            // A finding's marks go in the lane of its first range's access.
            const Lane lane = laneOf(area.ranges[static_cast<size_t>(finding.ranges.front())].access);
            const Mark mark = markOf(finding.kind);
            for (const BitRange& bits : finding.bits) {
                addPieces(rows, shown, bits, lane,
                          [mark](StripRow& row, QRectF rect, bool) { row.marks.push_back({mark, rect}); });
            }
        }
        AreaBlock block{&area, top, shown, placeRows(std::move(rows), top + HeadingHeight)};
        // The next area starts below this one's heading when it has no rows, otherwise below its
        // last row and a RowGap, in both cases plus AreaGap.
        top = (block.rows.empty() ? top + HeadingHeight : block.rows.back().top + block.rows.back().height() + RowGap)
            + AreaGap;
        areas_.push_back(std::move(block));
    }
    size_ = QSizeF(stripLeft() + bytesPerRow_ * CellWidth + Margin, top);
}

void DataMapGeometry::addPieces(std::vector<StripRow>& rows, int shownBytes, BitRange bits, Lane lane,
                                const std::function<void(StripRow&, QRectF, bool)>& add) const
{
    const int rowBits = bytesPerRow_ * 8;
    // Bits are clipped to the shown bytes; a range lying wholly outside them leaves first >= end
    // and adds nothing.
    const int first = std::max(bits.first, 0);
    const int end = std::min(bits.end, shownBytes * 8);
    // Example with 4 bytes per row (32 bits) and bits 20..70: rows 0 to 2 get bits 20–32, 0–32 and
    // 0–6 of their row.
    for (int row = first / rowBits; first < end && row <= (end - 1) / rowBits; ++row) {
        const int from = std::max(first, row * rowBits) - row * rowBits;
        const int to = std::min(end, (row + 1) * rowBits) - row * rowBits;
        // The y value is relative to the row, with fills at 0 and reads one lane lower; placeRows
        // later moves it to the row's position.
        const QRectF rect(stripLeft() + from * CellWidth / 8, lane == Lane::Fills ? 0 : LaneHeight,
                          (to - from) * CellWidth / 8, LaneHeight);
        // The flag is true only on the row where the range itself starts; a range starting before
        // bit 0 has no flagged piece.
        add(rows[static_cast<size_t>(row)], rect, bits.first >= row * rowBits);
    }
}

std::vector<DataMapGeometry::StripRow> DataMapGeometry::placeRows(std::vector<StripRow> rows, double top)
{
    std::vector<StripRow> placed;
    for (size_t i = 0; i < rows.size();) {
        size_t run = i;
        while (run < rows.size() && untouched(rows[run]))
            ++run;
        StripRow row = std::move(rows[i]);
        // Two or more untouched rows merge into one unused row covering all their bytes, while a
        // single untouched row stays as it is. Untouched rows of 32 bytes at 0, 32 and 64 become
        // one row from 0 of 96 bytes.
        if (run - i >= 2) {
            row.unused = true;
            row.bytes = rows[run - 1].firstByte + rows[run - 1].bytes - row.firstByte;
            i = run;
        } else {
            ++i;
        }
        row.top = top;
        // Pieces and marks move from row-relative to absolute positions.
        for (Piece& piece : row.pieces)
            piece.rect.translate(0, top);
        for (MarkPiece& mark : row.marks)
            mark.rect.translate(0, top);
        top += row.height() + RowGap;
        placed.push_back(std::move(row));
    }
    return placed;
}

DataMapGeometry::Hit DataMapGeometry::hitAt(QPointF point) const
{
    Hit hit;
    for (int a = 0; a < static_cast<int>(areas_.size()); ++a) {
        const AreaBlock& block = areas_[static_cast<size_t>(a)];
        // The last row that starts above the point.
        const auto next = std::upper_bound(block.rows.begin(), block.rows.end(), point.y(),
                                           [](double y, const StripRow& row) { return y < row.top; });
        if (next == block.rows.begin())
            continue;
        const StripRow& row = *std::prev(next);
        const double column = (point.x() - stripLeft()) / CellWidth;
        // The point may fall in the gap below the row, left of the strip, on a merged unused row
        // or past the row's bytes; then this area gives no hit and the next is tried.
        if (point.y() >= row.top + row.height() || column < 0 || row.unused || column >= row.bytes)
            continue;
        hit.area = a;
        // The column is truncated: 3.7 cells in selects the row's fourth byte.
        hit.byte = row.firstByte + static_cast<int>(column);
        // The last piece drawn is on top.
        for (auto piece = row.pieces.rbegin(); piece != row.pieces.rend(); ++piece) {
            if (piece->rect.contains(point)) {
                hit.range = piece->range;
                break;
            }
        }
        // The first area holding the point decides; when no piece contains the point, hit.range
        // keeps its default.
        return hit;
    }
    return hit;
}

}  // namespace lumicor

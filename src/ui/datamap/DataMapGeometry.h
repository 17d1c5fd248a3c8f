#pragma once

#include "core/datamap/DataMap.h"

#include <QRectF>
#include <QSizeF>
#include <functional>
#include <optional>
#include <vector>

namespace lumicor {

// Where the map's pieces lie on the canvas, in unzoomed pixels: two legend lines, then per area
// a heading and a strip of rows of bytesPerRow bytes, each row a lane of fills over a lane of
// reads. A range that spans rows is cut into one piece per row. Two or more rows that no range
// touches shrink into one thin band.
class DataMapGeometry {
public:
    static constexpr double Margin = 8;
    static constexpr double LegendLine = 20;
    static constexpr double LegendHeight = 2 * LegendLine + 4;
    static constexpr double HeadingHeight = 40;
    static constexpr double AddressWidth = 44;
    static constexpr double CellWidth = 26;
    static constexpr double LaneHeight = 18;
    static constexpr double RowGap = 8;
    static constexpr double AreaGap = 16;
    static constexpr double UnusedHeight = 16;

    enum class Lane { Fills, Reads };
    enum class Mark { Overlap, Unfilled, Beyond };

    // A range's part in one row of the strip.
    struct Piece {
        int range;  // index into the area's ranges
        QRectF rect;
        bool first;  // the piece holding the range's first bit carries its label
    };
    // A finding's part in one row of the strip.
    struct MarkPiece {
        Mark mark;
        QRectF rect;
    };
    struct StripRow {
        int firstByte;
        int bytes;  // bytesPerRow, fewer in the last row; in an unused band, all its rows' bytes
        bool unused;
        double top;
        std::vector<Piece> pieces;
        std::vector<MarkPiece> marks;

        double height() const { return unused ? UnusedHeight : 2 * LaneHeight; }
    };
    struct AreaBlock {
        const AreaMap* area;
        double top;        // of the heading
        int shownBytes;    // the area, and what rows reach past it (at most as much again)
        std::vector<StripRow> rows;
    };

    // The geometry points into the map, which must outlive it.
    DataMapGeometry(const DataMap& map, int bytesPerRow);

    int bytesPerRow() const { return bytesPerRow_; }
    QSizeF size() const { return size_; }
    const std::vector<AreaBlock>& areas() const { return areas_; }
    double stripLeft() const { return Margin + AddressWidth; }

    // What lies under a point: the area, the byte (nullopt outside every strip) and the range
    // whose piece holds the point (-1 for none).
    struct Hit {
        int area = -1;
        int byte = -1;
        int range = -1;
    };
    Hit hitAt(QPointF point) const;

private:
    // Calls add for each row the bits meet, with the piece's rectangle from the row's top.
    void addPieces(std::vector<StripRow>& rows, int shownBytes, BitRange bits, Lane lane,
                   const std::function<void(StripRow&, QRectF, bool)>& add) const;
    // Shrinks the runs of untouched rows and places the rows from top.
    static std::vector<StripRow> placeRows(std::vector<StripRow> rows, double top);

    int bytesPerRow_;
    QSizeF size_;
    std::vector<AreaBlock> areas_;
};

}  // namespace lumicor

/*
 * Draws a DataMapGeometry onto a QPainter. paintDataMap walks the geometry's area blocks and their
 * strip rows, skips those wholly outside the visible rectangle, and hands each part to a helper:
 * the legend, a heading, an unused band, or a used row's background with its range pieces and
 * finding marks. All positions come from the geometry in unzoomed pixels. The helpers change pen,
 * brush and font freely, so paintDataMap saves the painter state first and restores it at the end.
 * tableColour gives each table one colour, which the legend swatches and the pieces both use.
 */
#include "ui/datamap/DataMapPainter.h"

#include "core/datamap/DataMapText.h"
#include "core/tables/RowFault.h"

#include <QFontMetricsF>
#include <set>

namespace lumicor {
namespace {

using G = DataMapGeometry;

// Red serves both overlaps and reads of unfilled bits, and orange serves parts beyond an area. The
// legend swatches and the strip marks use the same colours.
const QColor overlapColour(200, 30, 30);
const QColor beyondColour(230, 120, 0);

// Sets the painter's font to a copy at the given size. Bold is reset to false unless asked for, so
// a bold heading does not carry over into later text.
void setPointSize(QPainter& painter, double points, bool bold = false)
{
    QFont font = painter.font();
    font.setPointSizeF(points);
    font.setBold(bold);
    painter.setFont(font);
}

// Each rectangle is inset by half the 1.5-pixel pen width (0.75 on each side) so the stroke stays
// inside it and does not spill into the next cell or lane. Overlap and Beyond get hatching in
// opposite diagonal directions. Unfilled gets only a dashed outline, so the piece beneath it stays
// visible.
void paintMark(QPainter& painter, G::Mark mark, const QRectF& rect)
{
    switch (mark) {
    case G::Mark::Overlap:
        painter.setPen(QPen(overlapColour, 1.5));
        painter.setBrush(QBrush(overlapColour, Qt::BDiagPattern));
        painter.drawRect(rect.adjusted(0.75, 0.75, -0.75, -0.75));
        break;
    case G::Mark::Unfilled:
        painter.setPen(QPen(overlapColour, 1.5, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0.75, 0.75, -0.75, -0.75));
        break;
    case G::Mark::Beyond:
        painter.setPen(QPen(beyondColour, 1.5));
        painter.setBrush(QBrush(beyondColour, Qt::FDiagPattern));
        painter.drawRect(rect.adjusted(0.75, 0.75, -0.75, -0.75));
        break;
    }
}

// The tables on the map, then the marks, each with its swatch.
void paintLegend(QPainter& painter, const DataMapGeometry& geometry, const Catalogue& catalogue)
{
    // Collects each table used by any area's fillers or readers, once, in first-seen order. A
    // table shared by several areas therefore gets a single legend item.
    std::vector<MapTable> tables;
    for (const G::AreaBlock& block : geometry.areas()) {
        for (const AreaSide* side : {&block.area->plan.fillers, &block.area->plan.readers}) {
            for (const MapTable table : side->tables) {
                if (std::find(tables.begin(), tables.end(), table) == tables.end())
                    tables.push_back(table);
            }
        }
    }
    setPointSize(painter, 8);
    const QFontMetricsF metrics(painter.font());
    double x = G::Margin;
    double y = G::Margin;
    const double swatch = 14;
    // Draws one legend item at the running x. It then moves x past the swatch, a 4-pixel gap, the
    // text's measured width and 14 more pixels, so items sit side by side on one line.
    const auto item = [&](const QString& text, const std::function<void(const QRectF&)>& drawSwatch) {
        const QRectF box(x, y + 2, swatch, swatch);
        drawSwatch(box);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(x + swatch + 4, y + 2 + swatch - 3), text);
        x += swatch + 4 + metrics.horizontalAdvance(text) + 14;
    };
    for (const MapTable table : tables) {
        item(mapTableTitle(table, catalogue), [&](const QRectF& box) {
            painter.setPen(tableColour(table).darker(150));
            painter.setBrush(tableColour(table));
            painter.drawRect(box);
        });
    }
    // The second legend line starts again at the left margin, one LegendLine lower. Each mark is
    // paired with the catalogue entry that supplies its legend text.
    x = G::Margin;
    y += G::LegendLine;
    const std::pair<G::Mark, int> marks[] = {{G::Mark::Overlap, 1140}, {G::Mark::Unfilled, 1141}, {G::Mark::Beyond, 1142}};
    for (const auto& [mark, entry] : marks)
        item(catalogue.text(entry), [&](const QRectF& box) { paintMark(painter, mark, box); });
}

void paintHeading(QPainter& painter, const G::AreaBlock& block, const Catalogue& catalogue)
{
    painter.setPen(Qt::black);
    setPointSize(painter, 9, true);
    // The title's baseline sits 15 pixels into the heading and the sides text's baseline 32, both
    // within the 40-pixel HeadingHeight.
    painter.drawText(QPointF(G::Margin, block.top + 15), areaTitle(block.area->plan, catalogue));
    setPointSize(painter, 8);
    painter.setPen(QColor(70, 70, 70));
    painter.drawText(QPointF(G::Margin, block.top + 32), areaSidesText(block.area->plan, catalogue));
}

// The band spans a full row's width even though it stands for several rows. Its label fills a
// catalogue text with the byte range the band covers, built from its first byte and total byte
// count.
void paintUnusedBand(QPainter& painter, const DataMapGeometry& geometry, const G::StripRow& row,
                     const Catalogue& catalogue)
{
    const QRectF band(geometry.stripLeft(), row.top, geometry.bytesPerRow() * G::CellWidth, row.height());
    painter.setPen(QColor(225, 225, 225));
    painter.setBrush(QColor(248, 248, 248));
    painter.drawRect(band);
    setPointSize(painter, 7);
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(band.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     formatFields(catalogue.text(1147), {bitRangeText(BitRange::bytes(row.firstByte, row.bytes))}));
}

void paintRowBackground(QPainter& painter, const DataMapGeometry& geometry, const G::AreaBlock& block,
                        const G::StripRow& row)
{
    const double left = geometry.stripLeft();
    // Counts the row's bytes that still lie inside the area. For a 40-byte area and 32-byte rows,
    // the row at byte 32 gets clamp(8, 0, 32) = 8, and a row at byte 64 gets 0, clamped from -24.
    const int inArea = std::clamp(block.area->plan.lengthBytes - row.firstByte, 0, row.bytes);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(243, 243, 243));
    // The fills lane is on top and the reads lane below it in a lighter shade, both only as wide
    // as the in-area bytes.
    painter.drawRect(QRectF(left, row.top, inArea * G::CellWidth, G::LaneHeight));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawRect(QRectF(left, row.top + G::LaneHeight, inArea * G::CellWidth, G::LaneHeight));
    // The part of the row past the area is shaded darker across both lanes.
    if (inArea < row.bytes) {  // reached only by rows past their table's area
        painter.setBrush(QColor(215, 215, 215));
        painter.drawRect(QRectF(left + inArea * G::CellWidth, row.top, (row.bytes - inArea) * G::CellWidth,
                                2 * G::LaneHeight));
    }
    // Draws row.bytes + 1 lines, one on every cell border including both ends. Every eighth border
    // is darker so bytes can be counted in groups of eight.
    for (int byte = 0; byte <= row.bytes; ++byte) {
        painter.setPen(QPen(byte % 8 == 0 ? QColor(170, 170, 170) : QColor(222, 222, 222), 1));
        const double x = left + byte * G::CellWidth;
        painter.drawLine(QPointF(x, row.top), QPointF(x, row.top + 2 * G::LaneHeight));
    }
}

void paintPiece(QPainter& painter, const MapRange& range, const G::Piece& piece)
{
    // The shade alternates with the rule's row, so ranges from consecutive rows of one table stay
    // apart. Odd rows take the plain colour and even rows a lighter one.
    const QColor colour = range.row % 2 ? tableColour(range.table) : tableColour(range.table).lighter(115);
    // The 1.5-pixel vertical inset leaves a visible gap between the fills and reads lanes.
    const QRectF rect = piece.rect.adjusted(0.5, 1.5, -0.5, -1.5);
    painter.setPen(QPen(tableColour(range.table).darker(160), 1));
    painter.setBrush(colour);
    painter.drawRect(rect);
    // Only the piece holding the range's first bit is labelled, and only when it is at least 10
    // pixels wide. The label is the row number plus the trimmed mnemonic if that is not blank,
    // elided on the right to fit.
    if (!piece.first || rect.width() < 10)
        return;
    QString label = QString::number(range.row);
    if (!range.mnemonic.trimmed().isEmpty())
        label += QLatin1Char(' ') + range.mnemonic.trimmed();
    painter.setPen(Qt::black);
    const QRectF text = rect.adjusted(2, 0, -1, 0);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetricsF(painter.font()).elidedText(label, Qt::ElideRight, text.width()));
}

}  // namespace

// Each table has a fixed colour. A value the switch does not handle falls through to grey.
QColor tableColour(MapTable table)
{
    switch (table) {
    case MapTable::BacnetRead: return {122, 166, 214};
    case MapTable::BacnetWrite: return {140, 192, 132};
    case MapTable::ModbusRead: return {118, 193, 181};
    case MapTable::ModbusWrite: return {168, 149, 209};
    case MapTable::Publish: return {242, 196, 109};
    case MapTable::Subscribe: return {231, 159, 184};
    case MapTable::ProfinetMapping: return {201, 179, 138};
    }
    return Qt::gray;
}

// visible uses the geometry's unzoomed coordinates. The legend is drawn only when visible reaches
// above the legend's bottom, a heading when its band meets visible, and a row when any of its
// height lies inside visible.
void paintDataMap(QPainter& painter, const DataMapGeometry& geometry, const Catalogue& catalogue, const QRectF& visible)
{
    painter.save();
    if (visible.top() < G::Margin + G::LegendHeight)
        paintLegend(painter, geometry, catalogue);
    for (const G::AreaBlock& block : geometry.areas()) {
        if (QRectF(0, block.top, geometry.size().width(), G::HeadingHeight).intersects(visible))
            paintHeading(painter, block, catalogue);
        for (const G::StripRow& row : block.rows) {
            if (row.top > visible.bottom() || row.top + row.height() < visible.top())
                continue;
            // The address column shows the row's first byte, centred within at most one lane
            // height so it lines up with the fills lane.
            setPointSize(painter, 7);
            painter.setPen(QColor(90, 90, 90));
            painter.drawText(QRectF(G::Margin, row.top, G::AddressWidth - 6, std::min(row.height(), G::LaneHeight)),
                             Qt::AlignRight | Qt::AlignVCenter, QString::number(row.firstByte));
            // An unused band has no background, pieces or marks.
            if (row.unused) {
                paintUnusedBand(painter, geometry, row, catalogue);
                continue;
            }
            paintRowBackground(painter, geometry, block, row);
            // Pieces are drawn before marks so the hatching and outlines lie over the range
            // colours.
            setPointSize(painter, 7);
            for (const G::Piece& piece : row.pieces)
                paintPiece(painter, block.area->ranges[static_cast<size_t>(piece.range)], piece);
            for (const G::MarkPiece& mark : row.marks)
                paintMark(painter, mark.mark, mark.rect);
        }
    }
    painter.restore();
}

}  // namespace lumicor

/*
 * Shows a DataMap drawn by paintDataMap from a DataMapGeometry, whose layout is in unzoomed units.
 * setMap rebuilds the geometry, and setZoom changes the scale. Both give the widget a fixed size
 * equal to the zoomed map. Pointer positions are divided by the zoom before the geometry is asked
 * what lies there. Tooltips, left clicks and Ctrl+wheel become tooltip text, rangeClicked or
 * zoomWheeled; changing the zoom is left to the receiver.
 */
#include "ui/datamap/DataMapCanvas.h"

#include "core/datamap/DataMapText.h"
#include "core/tables/RowFault.h"
#include "ui/datamap/DataMapPainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>
#include <cmath>

namespace lumicor {
namespace {

bool touches(BitRange bits, int byte)
{
    // Bits are half-open [first, end), and byte b covers bits 8b..8b+7. Bits 6..10 touch bytes 0
    // and 1 but not byte 2.
    return bits.first < (byte + 1) * 8 && bits.end > byte * 8;
}

}  // namespace

DataMapCanvas::DataMapCanvas(const Catalogue& catalogue, QWidget* parent)
    : QWidget(parent), catalogue_(catalogue)
{
    // Building an empty geometry here means geometry_ is never null, even before a map is set.
    setMap(nullptr, 32);
    setObjectName(QStringLiteral("DataMapCanvas"));
    setMouseTracking(true);
    // paintEvent fills its whole exposed rectangle, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void DataMapCanvas::setMap(const DataMap* map, int bytesPerRow)
{
    map_ = map;
    // A null map is laid out as this empty map, giving a geometry with no areas.
    static const DataMap none;
    geometry_ = std::make_unique<DataMapGeometry>(map ? *map : none, bytesPerRow);
    resizeToMap();
    update();
}

void DataMapCanvas::setZoom(double zoom)
{
    zoom_ = zoom;
    resizeToMap();
    update();
}

void DataMapCanvas::resizeToMap()
{
    const QSizeF size = geometry_->size() * zoom_;
    // Rounding up keeps a fractional last pixel inside the widget: 100.2 becomes 101.
    setFixedSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
}

void DataMapCanvas::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(zoom_, zoom_);
    // The exposed rectangle is turned into map units so only that part is drawn. At zoom 2,
    // (100,40) with size 200×80 becomes (50,20) with size 100×40.
    const QRectF visible(QPointF(event->rect().topLeft()) / zoom_, QSizeF(event->rect().size()) / zoom_);
    paintDataMap(painter, *geometry_, catalogue_, visible);
}

DataMapGeometry::Hit DataMapCanvas::hitAt(QPoint point) const
{
    return geometry_->hitAt(QPointF(point) / zoom_);
}

QString DataMapCanvas::toolTipAt(QPoint point) const
{
    const DataMapGeometry::Hit hit = hitAt(point);
    // A point outside every area, or on a merged row of unused bytes, has no byte, so the tooltip
    // is hidden.
    if (hit.area < 0 || hit.byte < 0)
        return {};
    const AreaMap& area = *geometry_->areas()[static_cast<size_t>(hit.area)].area;
    QStringList lines{formatFields(catalogue_.text(1138), {QString::number(hit.byte)})};
    for (const MapRange& range : area.ranges) {
        if (touches(range.bits, hit.byte))
            lines << rangeLabel(range, catalogue_) + QStringLiteral(": ")
                    + catalogue_.text(range.access == AreaAccess::Fills ? 1129 : 1130) + QLatin1Char(' ')
                    + bitRangeText(range.bits);
    }
    // Only the byte line is present, so no range touches the byte, and text 1139 is added.
    if (lines.size() == 1)
        lines << catalogue_.text(1139);
    for (const MapFinding& finding : area.findings) {
        if (std::any_of(finding.bits.begin(), finding.bits.end(), [&](BitRange bits) { return touches(bits, hit.byte); }))
            lines << findingText(area, finding, catalogue_);
    }
    return lines.join(QLatin1Char('\n'));
}

QPoint DataMapCanvas::rangeCentre(int area, int range) const
{
    for (const DataMapGeometry::StripRow& row : geometry_->areas()[static_cast<size_t>(area)].rows) {
        for (const DataMapGeometry::Piece& piece : row.pieces) {
            // A range split over several rows has one piece per row; only the one where the range
            // begins is flagged first. With no such piece, a null point is returned.
            if (piece.range == range && piece.first)
                return (piece.rect.center() * zoom_).toPoint();
        }
    }
    return {};
}

bool DataMapCanvas::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        // Returning true stops QWidget from showing its own toolTip property.
        return true;
    }
    return QWidget::event(event);
}

void DataMapCanvas::mousePressEvent(QMouseEvent* event)
{
    const DataMapGeometry::Hit hit = hitAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && hit.range >= 0)
        emit rangeClicked(hit.area, hit.range);
    QWidget::mousePressEvent(event);
}

void DataMapCanvas::wheelEvent(QWheelEvent* event)
{
    // Without Ctrl, or with a purely horizontal wheel, the base class ignores the event, so a
    // surrounding scroll area can scroll.
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return QWidget::wheelEvent(event);
    // Each event is one step whatever its size: deltas of 120 and 240 both give +1.
    emit zoomWheeled(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

}  // namespace lumicor

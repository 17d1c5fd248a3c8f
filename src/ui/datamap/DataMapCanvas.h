#pragma once

#include "core/datamap/DataMap.h"
#include "core/texts/Catalogue.h"
#include "ui/datamap/DataMapGeometry.h"

#include <QWidget>
#include <memory>

namespace lumicor {

// The drawing of a data map, zoomed, drawn only where it is exposed. Pointing at a byte shows
// the rules on it; a click on a range signals it.
class DataMapCanvas : public QWidget {
    Q_OBJECT
public:
    DataMapCanvas(const Catalogue& catalogue, QWidget* parent = nullptr);

    // The map must outlive its showing here.
    void setMap(const DataMap* map, int bytesPerRow);
    void setZoom(double zoom);
    double zoom() const { return zoom_; }
    const DataMapGeometry& mapGeometry() const { return *geometry_; }

    // What a pointer at the widget point shows: the byte, the rows on it and its findings.
    QString toolTipAt(QPoint point) const;
    // The centre of a range's first piece, in widget pixels (for tests and scrolling).
    QPoint rangeCentre(int area, int range) const;

signals:
    void rangeClicked(int area, int range);
    void zoomWheeled(int steps);  // Ctrl with the wheel

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void resizeToMap();
    DataMapGeometry::Hit hitAt(QPoint point) const;

    const Catalogue& catalogue_;
    const DataMap* map_ = nullptr;
    std::unique_ptr<DataMapGeometry> geometry_;
    double zoom_ = 1;
};

}  // namespace lumicor

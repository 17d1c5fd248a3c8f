#pragma once

#include "core/texts/Catalogue.h"
#include "ui/datamap/DataMapGeometry.h"

#include <QColor>
#include <QPainter>

namespace lumicor {

// Each table's colour on the map.
QColor tableColour(MapTable table);

// Draws the part of the map that meets visible (unzoomed pixels): the legend, each area's
// heading and the rows of its strip, ranges coloured by table and labelled with their row and
// mnemonic, overlaps hatched red, reads of unfilled bits outlined red, parts beyond a table's
// area hatched orange.
void paintDataMap(QPainter& painter, const DataMapGeometry& geometry, const Catalogue& catalogue, const QRectF& visible);

}  // namespace lumicor

#pragma once

#include "core/datamap/DataMap.h"
#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor {

// Whole bytes as "12" or "12-15"; a range that starts or ends inside a byte names its first and
// last bit as byte.bit: "12.3", "12.3-13.1".
QString bitRangeText(BitRange bits);
// Several ranges, joined by ", ".
QString bitRangesText(const std::vector<BitRange>& bits);

// The texts the window, lumicor-cli and the update question share.
QString mapTableTitle(MapTable table, const Catalogue& catalogue);
// The caption of the window that edits the table.
QString tableWindowTitle(MapTable table, const Catalogue& catalogue);
// "Input area (1500 bytes): ...".
QString areaTitle(const AreaPlan& plan, const Catalogue& catalogue);
// "Filled by: ..." and "Read by: ..." for the area.
QString areaSidesText(const AreaPlan& plan, const Catalogue& catalogue);
// "BACnet in Write row 3 "Setpoint"".
QString rangeLabel(const MapRange& range, const Catalogue& catalogue);
// One sentence naming the kind, the rows and the bytes.
QString findingText(const AreaMap& area, const MapFinding& finding, const Catalogue& catalogue);
// The count of each kind of finding.
QString findingsSummary(const DataMap& map, const Catalogue& catalogue);

}  // namespace lumicor

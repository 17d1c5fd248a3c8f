#pragma once

#include "core/datamap/DataMap.h"

namespace lumicor {

// The findings of one area from its ranges in address order. Unfilled reads are looked for
// only when every filler is known, unread fills only when every reader is.
std::vector<MapFinding> findAreaFindings(const std::vector<MapRange>& ranges, bool fillsKnown, bool readsKnown);

}  // namespace lumicor

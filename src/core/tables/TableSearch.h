#pragma once

#include "core/tables/RowClipboard.h"
#include "core/tables/RuleTable.h"

#include <QString>

namespace lumicor {

// Find in a rule table: the next cell after `after`, row by row and left to right over the
// shown columns, whose text holds `text` ignoring letter case; the search wraps past the last
// row to row 1 and ends at `after` itself. Check boxes show no text and are not searched.
struct FoundCell {
    CellPosition cell;     // empty when no cell holds the text
    bool wrapped = false;  // the search went past the last row and on from row 1
};
FoundCell findInTable(const RuleTable& table, const QString& text, CellPosition after);

}  // namespace lumicor

#pragma once

#include "core/common/MessageBoxes.h"
#include "ui/common/RuleTableView.h"

namespace lumicor {

// The OK step of a table saved up to its first row with a blank key cell: when filled rows
// follow an empty row, says which row is empty and how many rows would not be saved, selects
// that row and returns true (the window stays open).
bool refuseRowGap(RuleTableView& view, int keyColumn, MessageBoxes& boxes);

}  // namespace lumicor

#pragma once

#include "ui/common/RuleTableView.h"

namespace lumicor {

// Makes the cell current, scrolls to it and gives the view the focus: where a window shows the
// user the cell that a refusal is about.
void focusCell(RuleTableView& view, CellPosition cell);

}  // namespace lumicor

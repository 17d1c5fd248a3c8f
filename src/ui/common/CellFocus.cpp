/*
 * Brings a grid's cell into view with the focus on it.
 */
#include "ui/common/CellFocus.h"

namespace lumicor {

void focusCell(RuleTableView& view, CellPosition cell)
{
    view.setCurrentCell(cell);
    view.scrollTo(view.currentIndex());
    view.setFocus();
}

}  // namespace lumicor

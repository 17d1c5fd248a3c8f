/*
 * On a gap, moves the cursor to the empty row's key cell, focuses the table and shows an error
 * naming the key column.
 */
#include "ui/common/RowGapCheck.h"

#include "core/tables/RowGap.h"

namespace lumicor {

bool refuseRowGap(RuleTableView& view, int keyColumn, MessageBoxes& boxes)
{
    const RowGap gap = findRowGap(view.table(), keyColumn);
    if (!gap)
        return false;
    view.setCurrentCell({gap.emptyRow, keyColumn});
    view.setFocus();
    boxes.error(rowGapMessage(gap, view.table().column(keyColumn).title));
    return true;
}

}  // namespace lumicor

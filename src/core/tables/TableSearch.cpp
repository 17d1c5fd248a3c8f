/*
 * Finds the next cell whose text holds a search string, row by row over the shown, non-check-box
 * columns. It numbers those cells in row-major order, turns the start cell into an index, and
 * steps forward from it with wrap-around.
 */
#include "core/tables/TableSearch.h"

#include <vector>

namespace lumicor {

FoundCell findInTable(const RuleTable& table, const QString& text, CellPosition after)
{
    if (text.isEmpty())
        return {};
    std::vector<int> columns;
    for (int c = 1; c <= table.fieldCount(); ++c) {
        if (!table.column(c).hidden && table.column(c).kind != ColumnKind::CheckBox)
            columns.push_back(c);
    }
    const int width = static_cast<int>(columns.size());
    const int cells = table.rowCount() * width;
    if (cells == 0)
        return {};
    // The index of `after` in row-major order over the shown columns; -1 starts before row 1.
    int start = -1;
    // The last shown column at or left of after.column gives the start index. Example: shown
    // columns {1, 3, 4} and after = row 2, column 3 give start = (2 - 1) * 3 + 1 = 4.
    for (int k = 0; k < width && after.row >= 1; ++k) {
        if (columns[static_cast<size_t>(k)] <= after.column)
            start = (after.row - 1) * width + k;
    }
    // When after lies left of every shown column, the start is the last cell of the row before, so
    // the scan begins at the first shown column of after's row.
    if (after.row >= 1 && start < 0)
        start = (after.row - 1) * width - 1;
    for (int step = 1; step <= cells; ++step) {
        // Stepping up to cells times ends on the start cell itself, so the cell at after is
        // checked last.
        const int index = ((start + step) % cells + cells) % cells;
        const CellPosition cell{index / width + 1, columns[static_cast<size_t>(index % width)]};
        if (table.cell(cell.row, cell.column).contains(text, Qt::CaseInsensitive))
            return {cell, start + step >= cells};
    }
    return {};
}

}  // namespace lumicor

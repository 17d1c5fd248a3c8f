/*
 * Keeps undo steps for a window's tables as a deque, latest last. record() settles the previous
 * step before taking a full image of the table. The full image is cut down to the changed cells
 * when settleLatest() runs, from the next record(), canUndo() or undo(). A step points at its
 * table, so forget() must drop the steps of a table before that table's rows stand for something
 * else.
 */
#include "core/tables/TableUndo.h"

#include <algorithm>

namespace lumicor {

void TableUndo::record(RuleTable& table)
{
    // Settling first means only the latest step ever holds a full image.
    settleLatest();
    // The window owns the table for as long as its steps live.
    Step step{&table, table.rowCount(), {}, {}};
    step.rows.reserve(static_cast<size_t>(table.rowCount()));
    for (int row = 1; row <= table.rowCount(); ++row)
        step.rows.push_back(table.rowTexts(row));
    steps_.push_back(std::move(step));
    // Past maximumSteps, the oldest step is discarded and can no longer be undone.
    if (steps_.size() > maximumSteps)
        steps_.pop_front();
}

void TableUndo::settleLatest()
{
    // An empty rows vector marks a step that is already settled.
    if (steps_.empty() || steps_.back().rows.empty())
        return;
    Step& step = steps_.back();
    const RuleTable& table = *step.table;
    // A list grid that changed its number of rows keeps the whole image.
    if (table.rowCount() != step.rowCount)
        return;
    for (int row = 1; row <= table.rowCount(); ++row) {
        const QStringList& before = step.rows[static_cast<size_t>(row - 1)];
        for (int column = 1; column <= table.fieldCount(); ++column) {
            if (table.cell(row, column) != before[column - 1])
                step.cells.push_back({{row, column}, before[column - 1]});
        }
    }
    // Clearing rows marks the step as settled.
    step.rows.clear();
    if (step.cells.empty())
        steps_.pop_back();
}

bool TableUndo::canUndo()
{
    // Settling first drops a latest step that changed nothing, so it is not counted as undoable.
    settleLatest();
    return !steps_.empty();
}

bool TableUndo::undo()
{
    if (!canUndo())
        return false;
    Step step = std::move(steps_.back());
    steps_.pop_back();
    RuleTable& table = *step.table;
    if (!step.rows.empty()) {
        // The row count is put back first so that every saved row has a row to go into.
        if (table.rowCount() != step.rowCount)
            table.setRowCount(step.rowCount);
        for (int row = 1; row <= table.rowCount(); ++row) {
            const QStringList& texts = step.rows[static_cast<size_t>(row - 1)];
            // Only rows whose texts differ are written back.
            if (table.rowTexts(row) != texts)
                table.setRowTexts(row, texts);
        }
    }
    // A step that still held its full image has no cells yet, so this loop does nothing for it.
    for (const CellText& cell : step.cells)
        table.setCell(cell.cell.row, cell.cell.column, cell.text);
    return true;
}

void TableUndo::forget(const RuleTable& table)
{
    std::erase_if(steps_, [&table](const Step& step) { return step.table == &table; });
}

}  // namespace lumicor

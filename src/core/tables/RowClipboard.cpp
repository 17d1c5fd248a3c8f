/*
 * Copies and pastes whole rows of a rule table, guards a paste by its source, its size and an
 * overwrite question, and computes where Enter moves the cursor.
 */
#include "core/tables/RowClipboard.h"

namespace lumicor {

void CopiedFlags::copiedFrom(int table)
{
    clear();
    flags_[static_cast<size_t>(table)] = true;
}

void copyRow(const RuleTable& table, int row, QStringList& clipboard)
{
    clipboard = table.rowTexts(row);
}

bool rowIsUsed(const RuleTable& table, int row)
{
    for (int c = 1; c <= table.fieldCount(); ++c) {
        // Check boxes are skipped because an unticked box may hold "N", which is not user content.
        if (table.column(c).kind != ColumnKind::CheckBox && !table.cell(row, c).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool pasteRow(RuleTable& table, int row, bool copied, const QStringList& clipboard, MessageBoxes& boxes,
              const Catalogue& catalogue)
{
    if (!copied) {
        boxes.error(catalogue.text(1302));
        return false;
    }
    // Both refusals come before the overwrite question, so the user is asked only when the paste
    // can happen.
    if (table.fieldCount() != clipboard.size()) {
        boxes.error(catalogue.text(1301));
        return false;
    }
    if (rowIsUsed(table, row) && !boxes.confirm(catalogue.text(1300)))
        return false;
    table.setRowTexts(row, clipboard);
    fillHiddenDefaults(table, row);
    return true;
}

void fillHiddenDefaults(RuleTable& table, int row)
{
    // An empty row stays empty, because defaults would make it look used.
    if (!rowIsUsed(table, row))
        return;
    for (int c = 1; c <= table.fieldCount(); ++c) {
        if (table.column(c).hidden && table.cell(row, c).isEmpty())
            table.setCell(row, c, table.column(c).defaultText);
    }
}

CellPosition enterJumpTarget(const RuleTable& table, CellPosition current)
{
    if (current.row < 1 || current.column < 1)
        return current;
    for (int c = current.column + 1; c <= table.fieldCount(); ++c) {
        if (!table.column(c).hidden)
            return {current.row, c};
    }
    int first = 1;
    // If every column is hidden this stops at the last one; from the last row the cursor wraps to
    // row 1.
    while (first < table.fieldCount() && table.column(first).hidden)
        ++first;
    return {current.row >= table.rowCount() ? 1 : current.row + 1, first};
}

}  // namespace lumicor

/*
 * Finds the first row with a blank key cell and counts the used rows from there on, which a save
 * stopping at that row would drop. rowGapFault turns the result into a table fault whose message
 * is built from the catalogue when it is shown.
 */
#include "core/tables/RowGap.h"

#include "core/tables/RowClipboard.h"
#include "core/texts/FormatFields.h"

namespace lumicor {

RowGap findRowGap(const RuleTable& table, int keyColumn)
{
    RowGap gap;
    int row = 1;
    // A key cell holding only blanks counts as empty.
    while (row <= table.rowCount() && !table.cell(row, keyColumn).trimmed().isEmpty())
        ++row;
    if (row > table.rowCount())
        return gap;
    gap.emptyRow = row;
    gap.emptyRowUsed = rowIsUsed(table, row);
    // Counting starts at the gap row itself, so a row with other texts but no key counts. For
    // example, a blank key at row 4 with rows 4 and 6 used gives rowsLost 2.
    for (int r = row; r <= table.rowCount(); ++r) {
        if (rowIsUsed(table, r))
            ++gap.rowsLost;
    }
    // Trailing empty rows alone are no gap, so emptyRow goes back to 0.
    if (gap.rowsLost == 0)
        gap.emptyRow = 0;
    return gap;
}

TableFault rowGapFault(const RuleTable& table, const TableRecord& record, int keyColumn, int tableIndex)
{
    const RowGap gap = findRowGap(table, keyColumn);
    if (!gap)
        return {};
    const int title = record.columns[static_cast<size_t>(keyColumn - 1)].title;
    return {.row = gap.emptyRow, .column = keyColumn, .table = tableIndex,
            .describe = [gap, title](const Catalogue& catalogue) { return rowGapMessage(gap, catalogue.text(title), catalogue); }};
}

QString rowGapMessage(const RowGap& gap, const QString& keyTitle, const Catalogue& catalogue)
{
    const QString row = QString::number(gap.emptyRow);
    const QString count = QString::number(gap.rowsLost);
    const bool one = gap.rowsLost == 1;
    if (gap.emptyRowUsed) {
        const QString filledRows = one ? catalogue.text(2820) : formatFields(catalogue.text(2821), {count});
        return formatFields(catalogue.text(2818), {row, keyTitle.trimmed(), filledRows, row});
    }
    const QString lost = one ? catalogue.text(2822) : formatFields(catalogue.text(2823), {count});
    return formatFields(catalogue.text(2819), {row, lost, row});
}

}  // namespace lumicor

#include "core/tables/RowGap.h"

#include "core/tables/RowClipboard.h"

namespace lumicor {

RowGap findRowGap(const RuleTable& table, int keyColumn)
{
    RowGap gap;
    int row = 1;
    while (row <= table.rowCount() && !table.cell(row, keyColumn).trimmed().isEmpty())
        ++row;
    if (row > table.rowCount())
        return gap;
    gap.emptyRow = row;
    gap.emptyRowUsed = rowIsUsed(table, row);
    for (int r = row; r <= table.rowCount(); ++r) {
        if (rowIsUsed(table, r))
            ++gap.rowsLost;
    }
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
            .describe = [gap, title](const Catalogue& catalogue) { return rowGapMessage(gap, catalogue.text(title)); }};
}

QString rowGapMessage(const RowGap& gap, const QString& keyTitle)
{
    const QString key = keyTitle.trimmed();
    const QString filledRows = gap.rowsLost == 1 ? QStringLiteral("1 filled row")
                                                 : QStringLiteral("%1 filled rows").arg(gap.rowsLost);
    if (gap.emptyRowUsed)
        return QStringLiteral("Row %1 has no %2, so it would not be saved, nor any row after it "
                              "(%3 in all). Fill in or delete row %1.")
            .arg(gap.emptyRow)
            .arg(key, filledRows);
    const QString lost = gap.rowsLost == 1 ? QStringLiteral("the filled row") : QStringLiteral("the ") + filledRows;
    return QStringLiteral("Row %1 is empty, so %2 after it would not be saved. Fill in or delete row %1.")
        .arg(gap.emptyRow)
        .arg(lost);
}

}  // namespace lumicor

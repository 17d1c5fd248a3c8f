/*
 * Moves blocks of cells between a RuleTable and the tab-separated text a spreadsheet puts on the
 * clipboard. copyCells writes rows with the quoting that quoted applies, and parseTabText undoes
 * that quoting when reading. pasteCells checks every cell of a parsed block and collects the
 * changes first, so one refusal leaves the table as it was. Only then does it write the changes
 * and fill hidden defaults. clearCells empties the cells that may be changed and writes check
 * boxes last, so that their value follows whether the row still holds anything.
 */
#include "core/tables/CellBlock.h"

#include "core/tables/CellEntry.h"
#include "core/tables/SpreadsheetCells.h"
#include "core/texts/FormatFields.h"

#include <algorithm>
#include <set>

namespace lumicor {
namespace {

const QChar tab = QLatin1Char('\t');
const QChar quote = QLatin1Char('"');

QString quoted(const QString& cell)
{
    // A cell is quoted only for a tab, a line break or a leading quote: `a"b` stays as it is,
    // while `"x` becomes `"""x"` (each quote doubled, then the whole wrapped).
    if (!cell.contains(tab) && !cell.contains(QLatin1Char('\n')) && !cell.contains(QLatin1Char('\r'))
        && !cell.startsWith(quote))
        return cell;
    QString text = cell;
    text.replace(quote, QStringLiteral("\"\""));
    return quote + text + quote;
}

QString refused(int row, const TableColumn& column, const QString& why, const Catalogue& catalogue)
{
    // Every refusal has the same shape: entry 2824 filled with the row number, the column title
    // and the reason, in that order.
    return formatFields(catalogue.text(2824), {QString::number(row), column.title, why});
}

}  // namespace

std::vector<QStringList> parseTabText(const QString& text)
{
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    qsizetype i = 0;
    const qsizetype size = text.size();
    while (i < size) {
        // A quote opens a quoted cell only while the cell is still empty; anywhere else it is a
        // plain character, so `"a"b` reads as the cell `ab`.
        if (cell.isEmpty() && text[i] == quote) {
            // A quoted cell runs to the quote that is not doubled.
            for (++i; i < size; ++i) {
                if (text[i] == quote) {
                    if (i + 1 < size && text[i + 1] == quote) {
                        cell += quote;
                        ++i;
                    } else {
                        ++i;
                        break;
                    }
                } else {
                    cell += text[i];
                }
            }
            // A quoted cell with no closing quote takes the rest of the text.
            continue;
        }
        const QChar ch = text[i++];
        if (ch == tab) {
            row << cell;
            cell.clear();
        } else if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) {
            // CR LF counts as one line break, and a lone CR or LF also ends a row.
            if (ch == QLatin1Char('\r') && i < size && text[i] == QLatin1Char('\n'))
                ++i;
            row << cell;
            cell.clear();
            rows.push_back(row);
            row.clear();
        } else {
            cell += ch;
        }
    }
    // Trailing text without a final line break still forms a row, and "a\t" at the end gives the
    // row [a, ""]. A final line break adds no empty row, and empty text gives no rows.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row << cell;
        rows.push_back(row);
    }
    return rows;
}

QString copyCells(const RuleTable& table, const std::vector<int>& rows, const std::vector<int>& columns)
{
    QString text;
    for (const int row : rows) {
        QStringList cells;
        for (const int column : columns)
            cells << quoted(table.cell(row, column));
        // Every row, the last included, ends with '\n', which parseTabText does not read as one
        // more row.
        text += cells.join(tab) + QLatin1Char('\n');
    }
    return text;
}

PasteResult pasteCells(RuleTable& table, CellPosition start, const std::vector<QStringList>& block,
                       const std::vector<int>& columns, const CellEditable& editable, const Catalogue& catalogue)
{
    PasteResult result;
    const auto from = std::find(columns.begin(), columns.end(), start.column);
    // When the block is empty, start's column is not among the given columns or the row is below
    // 1, nothing is done and the refusal is empty.
    if (block.empty() || from == columns.end() || start.row < 1)
        return result;
    const size_t firstColumn = static_cast<size_t>(from - columns.begin());
    const SpreadsheetCells cells(table, catalogue);
    // Changes are only gathered in this loop; the table is written after every cell has passed.
    std::vector<std::pair<CellPosition, QString>> changes;
    for (size_t r = 0; r < block.size(); ++r) {
        const int row = start.row + static_cast<int>(r);
        // For example, a 3-row block at row 9 of a 10-row table is refused at row 11, and nothing
        // is written.
        if (row > table.rowCount())
            return {formatFields(catalogue.text(2825), {QString::number(block.size()), QString::number(row),
                                                        QString::number(table.rowCount())}),
                    {}, {}};
        for (qsizetype k = 0; k < block[r].size(); ++k) {
            const size_t index = firstColumn + static_cast<size_t>(k);
            // A block row wider than the columns left from the start column is refused, naming the
            // block row (from 1), its cell count, the cell that overflows and the last column's
            // title.
            if (index >= columns.size())
                return {formatFields(catalogue.text(2826),
                                     {QString::number(r + 1), QString::number(block[r].size()), QString::number(k + 1),
                                      table.column(columns.back()).title}),
                        {}, {}};
            const int column = columns[index];
            const TableColumn& definition = table.column(column);
            if (definition.readOnly || (editable && !editable(row, column))) {
                // Equal text passes, so a copied row that includes read-only cells can be pasted
                // back; only a different text is refused.
                if (block[r][k] == table.cell(row, column))
                    continue;  // a copied read-only cell that stays as it is
                return {refused(row, definition, catalogue.text(2827), catalogue), {}, {}};
            }
            // Typed or pasted, a line break belongs only in a template; a file may hold one anywhere.
            if (definition.kind != ColumnKind::FixedList && definition.kind != ColumnKind::CheckBox
                && refusesTabOrLineBreak(definition, block[r][k]))
                return {refused(row, definition, catalogue.text(2891), catalogue), {}, {}};
            QString reason;
            // take gives the text the column stores, or no value with reason set, and that reason
            // then becomes the refusal.
            const std::optional<QString> text = cells.take(column, block[r][k], reason);
            if (!text)
                return {refused(row, definition, reason, catalogue), {}, {}};
            changes.push_back({{row, column}, *text});
        }
    }
    // This is the only place pasteCells writes cells.
    for (const auto& [cell, text] : changes)
        table.setCell(cell.row, cell.column, text);
    // Hidden defaults are filled for every row the block spans, even a row where every cell was a
    // skipped read-only one.
    for (int row = start.row; row < start.row + static_cast<int>(block.size()); ++row)
        fillHiddenDefaults(table, row);
    qsizetype widest = 0;
    for (const QStringList& row : block)
        widest = std::max(widest, row.size());
    result.first = start;
    result.last = {start.row + static_cast<int>(block.size()) - 1,
                   columns[std::min(columns.size(), firstColumn + static_cast<size_t>(std::max<qsizetype>(widest, 1)))
                           - 1]};
    return result;
}

QString editorPasteRefusal(const RuleTable& table, CellPosition cell, const QString& text, const Catalogue& catalogue)
{
    const TableColumn& column = table.column(cell.column);
    // Only the tab and line-break rule is checked here; the open editor's own commit check does
    // the rest.
    return refusesTabOrLineBreak(column, text) ? refused(cell.row, column, catalogue.text(2891), catalogue) : QString();
}

void clearCells(RuleTable& table, const std::vector<CellPosition>& cells, const CellEditable& editable)
{
    std::set<int> rows;
    // Check boxes wait until every other cell is cleared, so rowIsUsed sees the row as it ends up.
    // Clearing a whole row empties its box, while clearing only the box of a row that keeps text
    // gives "N".
    std::vector<CellPosition> boxes;
    for (const CellPosition& cell : cells) {
        const TableColumn& definition = table.column(cell.column);
        if (definition.readOnly || (editable && !editable(cell.row, cell.column)))
            continue;
        rows.insert(cell.row);
        if (definition.kind == ColumnKind::CheckBox)
            boxes.push_back(cell);
        else
            table.setCell(cell.row, cell.column, QString());
    }
    for (const CellPosition& cell : boxes)
        table.setCell(cell.row, cell.column, rowIsUsed(table, cell.row) ? QStringLiteral("N") : QString());
}

}  // namespace lumicor

#pragma once

#include "core/tables/RowClipboard.h"
#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumicor {

// Blocks of cells exchanged with a spreadsheet through the system clipboard: tab-separated
// cells, rows by line breaks. A cell holding a tab, a line break or a leading quote is quoted
// as spreadsheets quote it ("a""b").

// The rows of tab-separated text; the line break that ends the last row is not a row.
std::vector<QStringList> parseTabText(const QString& text);

// The cells at the given rows and field columns (both in table order) as tab-separated text.
QString copyCells(const RuleTable& table, const std::vector<int>& rows, const std::vector<int>& columns);

// Whether a cell may be changed (row and column from 1); read-only columns never are.
using CellEditable = std::function<bool(int row, int column)>;

struct PasteResult {
    QString refusal;     // why nothing was pasted; empty when the block was pasted
    CellPosition first;  // the block's first and last cell in the table
    CellPosition last;
};

// Pastes the block with its top left cell at start: block column k goes to the k-th of
// columns (the visible field columns, in order) from start's column on. Every cell is checked
// first (inside the table, editable, a text the column takes); one refusal and nothing changes.
// The hidden cells of a pasted row that holds something and left them empty take their defaults.
PasteResult pasteCells(RuleTable& table, CellPosition start, const std::vector<QStringList>& block,
                       const std::vector<int>& columns, const CellEditable& editable, const Catalogue& catalogue);

// Why one cell's text pasted into the open editor of a cell may not go there (a tab or a line
// break its column does not take: row and column named as a refused paste names them); empty
// when it may.
QString editorPasteRefusal(const RuleTable& table, CellPosition cell, const QString& text, const Catalogue& catalogue);

// Empties the cells (Delete on a selection). A check box shows unticked: "N" in a row that
// stays used, empty in a row that becomes empty, as an untouched empty row holds it. Cells that
// may not be changed keep their text.
void clearCells(RuleTable& table, const std::vector<CellPosition>& cells, const CellEditable& editable);

}  // namespace lumicor

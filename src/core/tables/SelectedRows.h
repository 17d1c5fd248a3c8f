#pragma once

#include "core/tables/RuleTable.h"

#include <QString>
#include <vector>

namespace lumicor {

// Row operations on several selected rows at once (rows from 1, in any order).

// Deletes every row as Delete_Row does; the rows below close up and the table's end empties.
void deleteRows(RuleTable& table, std::vector<int> rows);
// Opens an empty row at each selected row, as Insert_Row does: a run of selected rows gets as
// many empty rows before its first row, and the rows at the table's end move out of it.
void insertRows(RuleTable& table, std::vector<int> rows, bool enable);

// "2, 3, 7": the rows as a question names them.
QString rowList(const std::vector<int>& rows);

}  // namespace lumicor

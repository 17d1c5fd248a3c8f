#pragma once

#include "core/tables/CsvText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace lumicor {

// Excel workbooks (.xlsx) of one table, for engineers who keep their lists in a spreadsheet
// program: unlike a CSV file, a workbook says which cells are text, so the program converts
// nothing ("007" stays "007", "3/4" stays "3/4").

// One sheet of the given name: the first record is its header row (bold, frozen), every cell
// is a text cell, the columns are as wide as their texts (within limits). The bytes of the
// file; empty with error set when it cannot be made.
QByteArray writeWorkbook(const std::vector<QStringList>& records, const QString& sheetName, QString& error);

// The first sheet of a workbook as records: one per row that holds a cell, from its first
// column on, each knowing its row number (as a line). Shared and inline strings are read as
// they are; numbers and booleans as a spreadsheet shows them in the General format ("7", "0.5",
// "TRUE"). A cell with a formula is a fault naming the cell, as is a file that is not a
// workbook; faults are placed by cell name (cellNames).
SheetText readWorkbook(const QByteArray& bytes);

// "A" for column 1, "AB" for column 28.
QString columnName(int column);

}  // namespace lumicor

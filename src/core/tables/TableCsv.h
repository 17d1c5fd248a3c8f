#pragma once

#include "core/tables/CsvText.h"
#include "core/tables/RuleTable.h"
#include "core/tables/TableFault.h"
#include "core/texts/Catalogue.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumicor {

// Spreadsheet exchange of a rule table as a CSV file or an Excel workbook. The header row holds
// the column titles as the window shows them (every field column, hidden ones too, so an import
// restores every cell); an import maps the file's columns to the table by title, in any order,
// letter case and blanks around a title ignored.

// Where an import stopped. Lines and cells of a CSV file, rows and columns of a sheet, are
// counted from 1.
struct CsvFault {
    int line = 0;      // 0: not at a line of the file (the rest of the project does not pass)
    int column = 0;    // 0: not about one cell
    QString title;     // the title of the column, when known
    QString message;   // empty: no fault
    bool cellNames = false;  // a sheet's cell ("D7"), not a CSV file's line and column

    bool failed() const { return !message.isEmpty(); }
    // "line 7, column 3 (Length): message", in a sheet "cell C7 (Length): message"
    QString text(const Catalogue& catalogue) const;
};

// What an import needs to know of the table beside its columns and titles.
struct CsvTableRules {
    // The field texts of an empty row as the window shows it (a missing column keeps these).
    QStringList emptyRow;
    // A used row needs text in this column (the window's table ends at a row without it); 0: none.
    // The file must have the key column and the required columns.
    int keyColumn = 0;
    std::vector<int> requiredColumns;
    // The most rows the table holds; 0 for a list that grows with the file.
    int capacity = 0;
    // The window's OK checks run with the candidate rows in place of the table's. A fault in the
    // candidate names this table (and owner) and its row; any other fault is outside the candidate.
    std::function<TableFault(const RuleTable& candidate)> check;
    int table = 0;   // the candidate's table among the window's tables
    int owner = -1;  // a topics table: the owner whose topics the candidate holds
};

// An empty row as a table window's show leaves it: Enable (column 1) ticked when enableFirst.
QStringList emptyTableRow(int fieldCount, bool enableFirst);

struct CsvImport {
    CsvFault fault;                  // the first fault; then rows is empty and nothing may change
    QStringList notes;               // reported, not fatal: columns the table does not have
    std::vector<QStringList> rows;   // the rows to put in the table, field texts in column order
};

// The last row in which a cell other than a check box holds text; 0 for an empty table.
int lastUsedRow(const RuleTable& table);

// The records of the table's file: the titles, then rows 1 to the last used row, each check box
// "Y" or "N" as the window shows it.
std::vector<QStringList> exportedRecords(const RuleTable& table);
// The same as CSV.
QByteArray exportTableCsv(const RuleTable& table);

// The two kinds of spreadsheet file, told by the file's name: ".xlsx" in any letter case is a
// workbook, anything else CSV.
enum class SheetFormat { Csv, Workbook };
SheetFormat sheetFormatOf(const QString& path);
// The file of the records: a workbook's one sheet has the name. Empty with error set when a
// workbook cannot be made.
QByteArray sheetFileBytes(const std::vector<QStringList>& records, SheetFormat format, const QString& sheetName,
                          QString& error);
// The records of a file of that format.
SheetText readSheetFile(const QByteArray& bytes, SheetFormat format);

// Reads the records of a file for the table and runs the window's checks on the result. Blank
// lines and lines that fill no cell but check boxes are skipped; cells are taken as
// SpreadsheetCells takes them. The table itself is not changed (see replaceRows).
CsvImport importTableSheet(const SheetText& sheet, const RuleTable& table, const CsvTableRules& rules,
                           const Catalogue& catalogue);
// The same for a CSV file.
CsvImport importTableCsv(const QByteArray& bytes, const RuleTable& table, const CsvTableRules& rules,
                         const Catalogue& catalogue);

// Puts the imported rows in rows 1..n of the table and empties the others as emptyRow.
void replaceRows(RuleTable& table, const std::vector<QStringList>& rows, const QStringList& emptyRow);

// Sets the titles of the field columns from the catalogue; entries hold the row-number column's
// entry first, then one per field column, as a window's language setup uses them.
void setColumnTitles(RuleTable& table, const std::vector<int>& entries, const Catalogue& catalogue);

// The outcome of exchanging one table of a project file.
struct CsvExchange {
    std::vector<QStringList> records;  // what is exported, for the file of the format asked for
    QString error;       // why nothing was exported or imported; empty on success
    QStringList notes;   // reported, not fatal
    bool refusedEmpty = false;  // nothing was imported because the file holds no rows
};

// What an import into a project file may do beyond what the window's checks allow.
struct CsvImportOptions {
    // A file without rows empties the table; without this it is refused, since a file left with
    // its header alone is far more often a mistake than a wish.
    bool allowEmpty = false;
};

}  // namespace lumicor

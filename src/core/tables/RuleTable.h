#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumicor {

// How a field column is edited.
enum class ColumnKind {
    CheckBox,      // "Y" when ticked, "N" when not; an empty cell shows unticked
    FixedList,     // the cell takes one of the choices
    EditableList,  // the choices are offered, free text allowed
    Text,          // plain text
};

// How a cell's text is compared where its meaning is read (by the compilation of the column's
// file, or for a column no compilation reads, by the window): a check box is ticked when the
// text is "Y" read so; a fixed-list cell names the item it equals read so.
enum class CellReading {
    AsWritten,              // letter for letter
    IgnoringCase,           // in any letter case
    IgnoringCaseAndBlanks,  // in any letter case, blanks around it ignored
};

// Whether the text reads as "Y", a ticked check box.
bool readsAsTicked(const QString& text, CellReading reading);
// Whether the text reads as the item.
bool readsAs(const QString& text, const QString& item, CellReading reading);

// One field column of a rule table. Titles and hints are set by the window's language setup.
struct TableColumn {
    ColumnKind kind = ColumnKind::Text;
    int width = 64;
    QStringList choices;  // for the two list kinds
    bool hidden = false;  // hidden columns keep their cells and take part in every row operation
    bool readOnly = false;
    QString title;
    QString hint;         // header hint; empty or blank shows none
    CellReading reading = CellReading::AsWritten;
    // What a new row holds in the column where the user sets nothing (a hidden column).
    QString defaultText;
    // A text laid out over lines (a template): the only kind of cell that takes a tab or a line
    // break from typing or pasting.
    bool takesLineBreaks = false;
    // The title files of an older program gave the column, the same as another column's: read
    // only where the file's columns stand in the table's order, which tells them apart.
    QString formerTitle;
};

// A rule table: data rows 1..rowCount() by field columns 1..fieldCount() of texts. Column 0
// (the row number) is not stored: a row's number is its index and never moves. The row count
// is fixed at construction; only tables that show a list (one row per item) resize.
class RuleTable {
public:
    RuleTable(std::vector<TableColumn> fieldColumns, int dataRows);

    int rowCount() const { return rows_; }
    int fieldCount() const { return static_cast<int>(columns_.size()); }

    // Columns are numbered from 1, as in the window (column 0 is the row number).
    const TableColumn& column(int column) const { return columns_[static_cast<size_t>(column - 1)]; }
    TableColumn& column(int column) { return columns_[static_cast<size_t>(column - 1)]; }
    // The last column that is not hidden; 0 when every field column is hidden.
    int lastVisibleColumn() const;

    // Rows are numbered from 1. Reading outside the table gives an empty text.
    const QString& cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    bool isChecked(int row, int column) const { return cell(row, column) == QLatin1String("Y"); }
    void setChecked(int row, int column, bool checked);

    // The texts of field columns 1..fieldCount() of a row, in order.
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QStringList& texts);
    bool rowIsEmpty(int row) const;
    void clearRow(int row);

    // Number_Rows: empties every field cell (the row numbers are the row indexes).
    void numberRows();
    // Insert_Row: rows row..last-1 move down one (the last row's content is lost), then the row
    // is emptied; column 1 becomes "Y" when enable is true (a new rule starts enabled).
    void insertRow(int row, bool enable);
    // Delete_Row: rows row+1..last move up one, then the last row is emptied.
    void deleteRow(int row);

    // Changes the number of data rows (tables that show one row per list item); new rows are empty.
    void setRowCount(int dataRows);

    // Called after every change with the first and last row touched (a view's refresh).
    std::function<void(int firstRow, int lastRow)> changed;
    // Called after setRowCount.
    std::function<void()> reset;

private:
    void notify(int firstRow, int lastRow) const;
    size_t index(int row, int column) const;

    std::vector<TableColumn> columns_;
    int rows_ = 0;
    std::vector<QString> cells_;
};

}  // namespace lumicor

/*
 * Reads a spreadsheet's records into rows for a rule table, and writes a table back out as
 * records. An Importer maps the first record to field columns by title and turns each later record
 * into a row through SpreadsheetCells. It then counts the rows against the capacity and runs the
 * window's checks on a copy of the table that holds them. The first fault stops the import and
 * empties the rows, and CsvFault::text places that fault by line and column or by cell name. The
 * export side writes the titles and the rows up to the last used one; replaceRows and
 * setColumnTitles change a table only when the caller asks.
 */
#include "core/tables/TableCsv.h"

#include "core/tables/CsvText.h"
#include "core/tables/RowClipboard.h"
#include "core/tables/SpreadsheetCells.h"
#include "core/tables/WorkbookFile.h"
#include "core/texts/FormatFields.h"

#include <algorithm>

namespace lumicor {
namespace {

// The field column of each cell of the header (0 for a title the table does not have).
struct HeaderMap {
    // One entry per header cell, in file order; its length is the header's width, so readRecord
    // can tell which cells of a record lie past the titles.
    std::vector<int> fieldOfCell;
    // Sized fieldCount() + 1 so that a field column indexes it directly; entry 0 is unused.
    std::vector<int> cellOfField;  // indexed by field column; 0 when the file lacks it
};

bool sameTitle(const QString& a, const QString& b)
{
    // Blanks around either title and letter case are ignored, so " length " matches "Length".
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool hasTitle(const RuleTable& table, const QString& title)
{
    // Only current titles are compared; mapHeader uses this to tell a title given too often from
    // an unknown one.
    for (int c = 1; c <= table.fieldCount(); ++c) {
        if (sameTitle(title, table.column(c).title))
            return true;
    }
    return false;
}

// The first column not yet mapped whose title (or former title) the header's title is; 0 for none.
int untakenColumn(const HeaderMap& map, const RuleTable& table, const QString& title, QString TableColumn::*which)
{
    for (int c = 1; c <= table.fieldCount(); ++c) {
        const QString& name = table.column(c).*which;
        // Skipping columns already mapped lets a second copy of a title fall through to a former
        // title, and an empty former title never matches a blank header cell.
        if (map.cellOfField[static_cast<size_t>(c)] == 0 && !name.isEmpty() && sameTitle(title, name))
            return c;
    }
    return 0;
}

bool inTableOrder(const std::vector<int>& fieldOfCell)
{
    // Cells with field 0 are passed over: {3, 0, 1} is false because 1 comes after 3, while {1, 0,
    // 3} is true.
    int last = 0;
    for (const int field : fieldOfCell) {
        if (field > 0 && field < last)
            return false;
        last = std::max(last, field);
    }
    return true;
}

// Unknown titles are noted and their columns ignored; a title given more often than the table
// has it is a fault, since the file does not say which of its columns holds the cells. A former
// title repeats another column's title: it is read only when the columns stand in the table's
// order, the one thing that tells the two apart.
HeaderMap mapHeader(const SheetRecord& titles, const RuleTable& table, bool cellNames, QStringList& notes,
                    CsvFault& fault, const Catalogue& catalogue)
{
    const QStringList& header = titles.fields;
    HeaderMap map;
    map.cellOfField.assign(static_cast<size_t>(table.fieldCount()) + 1, 0);
    int formerCell = 0;
    for (qsizetype i = 0; i < header.size(); ++i) {
        // Current titles are tried before former ones, so a column's present title always wins
        // over another column's former title.
        int field = untakenColumn(map, table, header[i], &TableColumn::title);
        if (field == 0) {
            field = untakenColumn(map, table, header[i], &TableColumn::formerTitle);
            // Only the first header cell that was read by a former title is kept, for the fault
            // message below.
            if (field > 0 && formerCell == 0)
                formerCell = static_cast<int>(i) + 1;
        }
        map.fieldOfCell.push_back(field);
        const CsvFault place{titles.line, static_cast<int>(i) + 1, header[i].trimmed(), {}, cellNames};
        if (field > 0) {
            map.cellOfField[static_cast<size_t>(field)] = static_cast<int>(i) + 1;
        } else if (hasTitle(table, header[i])) {
            fault = place;
            fault.message = catalogue.text(2876);
            return map;
        } else if (!header[i].trimmed().isEmpty()) {
            // A blank header cell is dropped without a note.
            notes << CsvFault{place.line, place.column, place.title, catalogue.text(2846), cellNames}.text(catalogue);
        }
    }
    // Once a former title has been used, a header out of table order is refused: fields {6, 2, 5}
    // fail at 2, and the fault names the first cell read by a former title together with that
    // column's current title.
    if (formerCell > 0 && !inTableOrder(map.fieldOfCell)) {
        const QString title = header[formerCell - 1].trimmed();
        const QString current = table.column(map.fieldOfCell[static_cast<size_t>(formerCell - 1)]).title;
        fault = {titles.line, formerCell, title, formatFields(catalogue.text(2889), {title, current}), cellNames};
    }
    return map;
}

bool usedRow(const RuleTable& table, const QStringList& row)
{
    for (int c = 1; c <= table.fieldCount(); ++c) {
        // Check boxes are left out, so a row whose only content is ticked boxes, such as an empty
        // row with Enable ticked, counts as unused.
        if (table.column(c).kind != ColumnKind::CheckBox && !row[c - 1].trimmed().isEmpty())
            return true;
    }
    return false;
}

// A copy of the table, detached from any view, holding the rows of the file.
RuleTable candidateTable(const RuleTable& table, const std::vector<QStringList>& rows, const CsvTableRules& rules)
{
    RuleTable candidate = table;
    candidate.changed = nullptr;
    candidate.reset = nullptr;
    // A growing list takes exactly the file's row count; a fixed table keeps its own count, which
    // read has already checked is not below the number of rows.
    if (rules.capacity == 0)
        candidate.setRowCount(static_cast<int>(rows.size()));
    // Rows past the file's get emptyRow, so the checks see the table as the window would hold it
    // after the import.
    for (int row = 1; row <= candidate.rowCount(); ++row)
        candidate.setRowTexts(row, static_cast<size_t>(row) <= rows.size() ? rows[static_cast<size_t>(row - 1)]
                                                                           : rules.emptyRow);
    return candidate;
}

class Importer {
public:
    Importer(const RuleTable& table, const CsvTableRules& rules, const Catalogue& catalogue)
        : table_(table), rules_(rules), catalogue_(catalogue)
    {
    }

    CsvImport run(const SheetText& sheet)
    {
        // mapHeader needs this before read; after read, run also sets it on the final fault,
        // because fail and the other faults built in read leave it false.
        cellNames_ = sheet.cellNames;
        read(sheet);
        result_.fault.cellNames = cellNames_;
        return std::move(result_);
    }

private:
    QString title(int field) const { return table_.column(field).title; }

    void read(const SheetText& csv)
    {
        // A parse fault from the reader keeps its own line and column and is reported before any
        // record is looked at.
        if (csv.fault != 0)
            return setFault({csv.faultLine, csv.faultColumn, {}, catalogue_.text(csv.fault)});
        if (csv.records.empty())
            return setFault({1, 0, {}, catalogue_.text(2847)});
        CsvFault duplicated;
        header_ = mapHeader(csv.records.front(), table_, cellNames_, result_.notes, duplicated, catalogue_);
        if (duplicated.failed())
            return setFault(duplicated);
        // The key column is put first, so a file that lacks both the key and a required column
        // names the key.
        std::vector<int> required = rules_.requiredColumns;
        if (rules_.keyColumn > 0)
            required.insert(required.begin(), rules_.keyColumn);
        for (const int field : required) {
            if (header_.cellOfField[static_cast<size_t>(field)] == 0)
                return setFault({csv.records.front().line, 0, {}, formatFields(catalogue_.text(2848), {title(field)})});
        }
        // Record 0 is the header; the first record that fails stops the loop, and fail has already
        // set the fault.
        for (size_t i = 1; i < csv.records.size(); ++i) {
            if (!readRecord(csv.records[i]))
                return;
        }
        // The rows are counted after every record is read, so the message gives the file's full
        // count. The line is that of the first row past capacity: with a capacity of 4 and 6 rows,
        // it is the fifth row's line.
        if (rules_.capacity > 0 && static_cast<int>(result_.rows.size()) > rules_.capacity) {
            return setFault({lines_[static_cast<size_t>(rules_.capacity)], 0, {},
                             formatFields(catalogue_.text(2849), {QString::number(rules_.capacity),
                                                                  QString::number(result_.rows.size())})});
        }
        checkRows();
    }

    void setFault(const CsvFault& fault)
    {
        result_.fault = fault;
        // Clearing rows keeps the rule that a failed import carries no rows.
        result_.rows.clear();
    }

    bool fail(int line, int field, int cell, const QString& message)
    {
        setFault({line, cell, field > 0 ? title(field) : QString(), message});
        return false;
    }

    bool readRecord(const SheetRecord& record)
    {
        // Because the row starts as emptyRow, fields whose column the file lacks keep the window's
        // empty texts.
        QStringList row = rules_.emptyRow;
        const qsizetype titles = static_cast<qsizetype>(header_.fieldOfCell.size());
        // A spreadsheet leaves out the empty cells at the end of a line.
        for (qsizetype i = 0; i < std::max(titles, record.fields.size()); ++i) {
            // Cells past the record's end read as empty. Cells past the header get field -1 and
            // must be blank: with 4 titles, an "x" at index 5 fails as cell 6.
            const QString cell = i < record.fields.size() ? record.fields[i] : QString();
            const int field = i < titles ? header_.fieldOfCell[static_cast<size_t>(i)] : -1;
            if (field < 0 && !cell.trimmed().isEmpty())
                return fail(record.line, 0, static_cast<int>(i) + 1, catalogue_.text(2850));
            // Field 0 is an unknown title that was already noted, so its cells are dropped.
            if (field <= 0)
                continue;
            QString reason;
            const std::optional<QString> text = cells_.take(field, cell, reason);
            if (!text)
                return fail(record.line, field, static_cast<int>(i) + 1, reason);
            row[field - 1] = *text;
        }
        if (!usedRow(table_, row))
            return true;
        // The key is checked only after the usedRow test, so a skipped line never fails for a
        // blank key; the fault points at the key's header cell.
        if (rules_.keyColumn > 0 && row[rules_.keyColumn - 1].trimmed().isEmpty())
            return fail(record.line, rules_.keyColumn, header_.cellOfField[static_cast<size_t>(rules_.keyColumn)],
                        catalogue_.text(2851));
        result_.rows.push_back(row);
        // Kept in step with rows, so a row number can be turned back into a file line.
        lines_.push_back(record.line);
        return true;
    }

    // The window's checks on the whole file: a fault in a row is placed on its line and cell.
    void checkRows()
    {
        const TableFault fault = rules_.check(candidateTable(table_, result_.rows, rules_));
        if (!fault.failed())
            return;
        // A fault is placed in the file only when it names this table and owner and a row the file
        // gave; any other fault, such as one on an emptyRow row past the file's rows, is reported
        // without a place.
        const bool inFile = fault.row > 0 && static_cast<size_t>(fault.row) <= lines_.size()
            && fault.table == rules_.table && fault.owner == rules_.owner;
        if (!inFile)
            return setFault({0, 0, {}, formatFields(catalogue_.text(2852), {fault.message(catalogue_)})});
        // This is 0 when the file lacks that column, and the fault then gives the line only.
        const int cell = fault.column > 0 ? header_.cellOfField[static_cast<size_t>(fault.column)] : 0;
        setFault({lines_[static_cast<size_t>(fault.row - 1)], cell, fault.column > 0 ? title(fault.column) : QString(),
                  fault.message(catalogue_)});
    }

    const RuleTable& table_;
    const CsvTableRules& rules_;
    const Catalogue& catalogue_;
    HeaderMap header_;
    bool cellNames_ = false;
    // Declared after table_ and catalogue_, which it is built from, because members are
    // initialised in declaration order.
    SpreadsheetCells cells_{table_, catalogue_};
    CsvImport result_;
    std::vector<int> lines_;  // the line on which each imported row starts
};

}  // namespace

QString CsvFault::text(const Catalogue& catalogue) const
{
    QString place;
    if (cellNames && line > 0 && column > 0)
        place = formatFields(catalogue.text(2878), {columnName(column) + QString::number(line)});
    else if (cellNames && line > 0)
        place = formatFields(catalogue.text(2879), {QString::number(line)});
    else if (column > 0 && (cellNames || line == 0))
        place = formatFields(catalogue.text(2888), {cellNames ? columnName(column) : QString::number(column)});
    else if (line > 0)
        place = formatFields(catalogue.text(2853), {QString::number(line)});
    if (!cellNames && line > 0 && column > 0)
        place += formatFields(catalogue.text(2854), {QString::number(column)});
    if (!title.isEmpty())
        place += QStringLiteral(" (%1)").arg(title);
    // When there is no place, the message stands alone.
    return place.isEmpty() ? message : place + QStringLiteral(": ") + message;
}

QStringList emptyTableRow(int fieldCount, bool enableFirst)
{
    QStringList row(fieldCount);
    if (enableFirst && fieldCount > 0)
        row[0] = QStringLiteral("Y");
    return row;
}

int lastUsedRow(const RuleTable& table)
{
    // The scan runs up from the last row, so the first used row it finds is the answer.
    for (int row = table.rowCount(); row >= 1; --row) {
        if (rowIsUsed(table, row))
            return row;
    }
    return 0;
}

std::vector<QStringList> exportedRecords(const RuleTable& table)
{
    std::vector<QStringList> records;
    QStringList titles;
    for (int c = 1; c <= table.fieldCount(); ++c)
        titles << table.column(c).title;
    records.push_back(titles);
    // Rows after the last used one are left out; empty rows before it are kept, so the row numbers
    // in the file match the table's.
    const int rows = lastUsedRow(table);
    for (int row = 1; row <= rows; ++row) {
        QStringList cells = table.rowTexts(row);
        // A check box as the window shows it: ticked only by "Y".
        for (int c = 1; c <= table.fieldCount(); ++c) {
            if (table.column(c).kind == ColumnKind::CheckBox)
                cells[c - 1] = table.isChecked(row, c) ? QStringLiteral("Y") : QStringLiteral("N");
        }
        records.push_back(cells);
    }
    return records;
}

QByteArray exportTableCsv(const RuleTable& table)
{
    return writeCsv(exportedRecords(table));
}

SheetFormat sheetFormatOf(const QString& path)
{
    // Only the ".xlsx" suffix counts: "a.XLSX" is a workbook, while "a.xls" is read as CSV.
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? SheetFormat::Workbook : SheetFormat::Csv;
}

QByteArray sheetFileBytes(const std::vector<QStringList>& records, SheetFormat format, const QString& sheetName,
                          QString& error)
{
    return format == SheetFormat::Workbook ? writeWorkbook(records, sheetName, error) : writeCsv(records);
}

SheetText readSheetFile(const QByteArray& bytes, SheetFormat format)
{
    return format == SheetFormat::Workbook ? readWorkbook(bytes) : parseCsv(bytes);
}

CsvImport importTableSheet(const SheetText& sheet, const RuleTable& table, const CsvTableRules& rules,
                           const Catalogue& catalogue)
{
    // A fresh Importer is made for each call, because run moves its result out.
    return Importer(table, rules, catalogue).run(sheet);
}

CsvImport importTableCsv(const QByteArray& bytes, const RuleTable& table, const CsvTableRules& rules,
                         const Catalogue& catalogue)
{
    return importTableSheet(parseCsv(bytes), table, rules, catalogue);
}

void replaceRows(RuleTable& table, const std::vector<QStringList>& rows, const QStringList& emptyRow)
{
    // Only the rows the table already has are written; rows of the list past rowCount() are not
    // placed, and the row count is not changed.
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setRowTexts(row, static_cast<size_t>(row) <= rows.size() ? rows[static_cast<size_t>(row - 1)] : emptyRow);
}

void setColumnTitles(RuleTable& table, const std::vector<int>& entries, const Catalogue& catalogue)
{
    // entries[0] belongs to the row-number column, so field c takes entries[c]: with 4 entries and
    // 5 fields, fields 1 to 3 get titles and fields 4 and 5 keep theirs.
    for (int c = 1; c <= table.fieldCount() && c < static_cast<int>(entries.size()); ++c)
        table.column(c).title = catalogue.text(entries[static_cast<size_t>(c)]);
}

}  // namespace lumicor

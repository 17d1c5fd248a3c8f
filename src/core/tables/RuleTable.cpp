/*
 * Keeps a rule table's cells in one row-major vector of rowCount × fieldCount texts. Each change
 * is reported through changed with the rows it touched, or through reset when the row count
 * changes. Cell reads outside the table give an empty text and writes there do nothing; insertRow
 * and deleteRow shift whole rows inside the fixed storage.
 */
#include "core/tables/RuleTable.h"

#include <algorithm>

namespace lumicor {

bool readsAs(const QString& text, const QString& item, CellReading reading)
{
    switch (reading) {
    case CellReading::AsWritten: return text == item;
    case CellReading::IgnoringCase: return text.compare(item, Qt::CaseInsensitive) == 0;
    case CellReading::IgnoringCaseAndBlanks: return text.trimmed().compare(item, Qt::CaseInsensitive) == 0;
    }
    // Reached only for a value outside the enum.
    return false;
}

bool readsAsTicked(const QString& text, CellReading reading)
{
    return readsAs(text, QStringLiteral("Y"), reading);
}

RuleTable::RuleTable(std::vector<TableColumn> fieldColumns, int dataRows)
    : columns_(std::move(fieldColumns)),
      rows_(dataRows),
      cells_(static_cast<size_t>(dataRows) * columns_.size())
{
}

int RuleTable::lastVisibleColumn() const
{
    for (int c = fieldCount(); c >= 1; --c) {
        if (!column(c).hidden)
            return c;
    }
    return 0;
}

size_t RuleTable::index(int row, int column) const
{
    // Row-major: in a 5-column table, row 3 column 2 is at 2×5+1 = 11.
    return static_cast<size_t>(row - 1) * columns_.size() + static_cast<size_t>(column - 1);
}

const QString& RuleTable::cell(int row, int column) const
{
    // A reference to this static empty text is returned for any position outside the table.
    static const QString none;
    if (row < 1 || row > rows_ || column < 1 || column > fieldCount())
        return none;
    return cells_[index(row, column)];
}

void RuleTable::setCell(int row, int column, const QString& text)
{
    if (row < 1 || row > rows_ || column < 1 || column > fieldCount())
        return;
    QString& target = cells_[index(row, column)];
    // An unchanged text fires no changed call.
    if (target == text)
        return;
    target = text;
    notify(row, row);
}

void RuleTable::setChecked(int row, int column, bool checked)
{
    setCell(row, column, checked ? QStringLiteral("Y") : QStringLiteral("N"));
}

QStringList RuleTable::rowTexts(int row) const
{
    QStringList texts;
    texts.reserve(fieldCount());
    for (int c = 1; c <= fieldCount(); ++c)
        texts << cell(row, c);
    return texts;
}

void RuleTable::setRowTexts(int row, const QStringList& texts)
{
    if (row < 1 || row > rows_)
        return;
    for (int c = 1; c <= fieldCount(); ++c)
        cells_[index(row, c)] = c - 1 < texts.size() ? texts[c - 1] : QString();
    notify(row, row);
}

bool RuleTable::rowIsEmpty(int row) const
{
    for (int c = 1; c <= fieldCount(); ++c) {
        if (!cell(row, c).isEmpty())
            return false;
    }
    return true;
}

void RuleTable::clearRow(int row)
{
    setRowTexts(row, {});
}

void RuleTable::numberRows()
{
    // The row count stays; every cell empties and all rows are reported.
    cells_.assign(cells_.size(), QString());
    notify(1, rows_);
}

void RuleTable::insertRow(int row, bool enable)
{
    if (row < 1 || row > rows_)
        return;
    const auto width = static_cast<std::ptrdiff_t>(columns_.size());
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 1));
    // Shifts the cells from this row on down by one row width; the last row's cells fall off the
    // end.
    std::move_backward(first, cells_.end() - width, cells_.end());
    std::fill(first, first + width, QString());
    if (enable && fieldCount() >= 1)
        *first = QStringLiteral("Y");
    notify(row, rows_);
}

void RuleTable::deleteRow(int row)
{
    if (row < 1 || row > rows_)
        return;
    const auto width = static_cast<std::ptrdiff_t>(columns_.size());
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 1));
    std::move(first + width, cells_.end(), first);
    // After the shift the last row holds moved-from texts, so it is set to empty explicitly.
    std::fill(cells_.end() - width, cells_.end(), QString());
    notify(row, rows_);
}

void RuleTable::setRowCount(int dataRows)
{
    rows_ = dataRows;
    // Every cell is discarded, not only the new rows, and reset fires instead of changed.
    cells_.assign(static_cast<size_t>(dataRows) * columns_.size(), QString());
    if (reset)
        reset();
}

void RuleTable::notify(int firstRow, int lastRow) const
{
    if (changed)
        changed(firstRow, lastRow);
}

}  // namespace lumicor

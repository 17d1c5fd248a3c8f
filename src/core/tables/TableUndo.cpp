#include "core/tables/TableUndo.h"

namespace lumicor {

void TableUndo::record(RuleTable& table)
{
    // The window owns the table for as long as this step lives.
    table_ = &table;
    rows_.clear();
    rows_.reserve(static_cast<size_t>(table.rowCount()));
    for (int row = 1; row <= table.rowCount(); ++row)
        rows_.push_back(table.rowTexts(row));
}

bool TableUndo::undo()
{
    if (!table_)
        return false;
    RuleTable& table = *table_;
    table_ = nullptr;
    if (table.rowCount() != static_cast<int>(rows_.size()))
        table.setRowCount(static_cast<int>(rows_.size()));
    for (int row = 1; row <= table.rowCount(); ++row) {
        const QStringList& texts = rows_[static_cast<size_t>(row - 1)];
        if (table.rowTexts(row) != texts)
            table.setRowTexts(row, texts);
    }
    return true;
}

}  // namespace lumicor

#include "core/tables/ColumnRecord.h"

namespace lumicor {

std::vector<TableColumn> TableRecord::tableColumns() const
{
    std::vector<TableColumn> result;
    for (const ColumnRecord& record : columns) {
        TableColumn column;
        column.kind = record.kind;
        column.width = record.width;
        column.choices = record.choices;
        column.hidden = record.hidden;
        column.readOnly = record.readOnly;
        result.push_back(column);
    }
    return result;
}

std::vector<int> TableRecord::titles() const
{
    std::vector<int> entries{numberTitle};
    for (const ColumnRecord& record : columns)
        entries.push_back(record.title);
    return entries;
}

std::vector<RowAttribute> TableRecord::attributes() const
{
    std::vector<RowAttribute> result;
    for (size_t c = 0; c < columns.size(); ++c) {
        const ColumnRecord& record = columns[c];
        if (record.attribute)
            result.push_back({record.attribute, static_cast<int>(c) + 1, !record.missing, record.missing.value_or(QString()),
                              record.fromFile, record.toFile});
    }
    return result;
}

}  // namespace lumicor

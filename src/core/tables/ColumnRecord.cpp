/*
 * Turns a table's column records into the views other code builds from: the TableColumn list
 * behind a RuleTable, the title entries, and the attribute mappings used to read and write rows.
 */
#include "core/tables/ColumnRecord.h"

namespace lumicor {

std::vector<TableColumn> TableRecord::tableColumns() const
{
    std::vector<TableColumn> result;
    for (const ColumnRecord& record : columns) {
        TableColumn column;
        column.kind = record.kind;
        column.reading = record.reading;
        column.width = record.width;
        column.choices = record.choices;
        column.hidden = record.hidden;
        column.readOnly = record.readOnly;
        column.takesLineBreaks = record.takesLineBreaks;
        // Without a missing text, the column's default is empty.
        column.defaultText = record.missing.value_or(QString());
        result.push_back(column);
    }
    return result;
}

std::vector<int> TableRecord::titles() const
{
    // The row-number title comes first, so entry c belongs to field column c.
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
        // Columns without an attribute are skipped, but their positions still count in the column
        // numbers of the others.
        if (!record.attribute)
            continue;
        std::function<QString(const QString&)> fromFile = record.fromFile;
        // A check box without its own conversion turns the file's text into "Y" or "N" through
        // readsAsTicked, using the column's reading.
        if (record.kind == ColumnKind::CheckBox && !fromFile) {
            fromFile = [reading = record.reading](const QString& text) {
                return readsAsTicked(text, reading) ? QStringLiteral("Y") : QStringLiteral("N");
            };
        }
        // The attribute is required exactly when the record has no missing text.
        result.push_back({record.attribute, static_cast<int>(c) + 1, !record.missing, record.missing.value_or(QString()),
                          fromFile, record.toFile});
    }
    return result;
}

}  // namespace lumicor

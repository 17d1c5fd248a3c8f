#include "core/tables/SelectedRows.h"

#include <QStringList>
#include <algorithm>

namespace lumicor {
namespace {

std::vector<int> descending(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

}  // namespace

void deleteRows(RuleTable& table, std::vector<int> rows)
{
    // From the bottom up, so each row is still where it was selected.
    for (const int row : descending(std::move(rows)))
        table.deleteRow(row);
}

void insertRows(RuleTable& table, std::vector<int> rows, bool enable)
{
    rows = descending(std::move(rows));
    for (size_t i = 0; i < rows.size();) {
        // A run of adjacent rows: its rows all open before its first row.
        size_t end = i + 1;
        while (end < rows.size() && rows[end] == rows[end - 1] - 1)
            ++end;
        for (size_t k = i; k < end; ++k)
            table.insertRow(rows[end - 1], enable);
        i = end;
    }
}

QString rowList(const std::vector<int>& rows)
{
    std::vector<int> sorted = rows;
    std::sort(sorted.begin(), sorted.end());
    QStringList numbers;
    for (const int row : sorted)
        numbers << QString::number(row);
    return numbers.join(QStringLiteral(", "));
}

}  // namespace lumicor

#include "core/tables/LoadedContents.h"

namespace lumicor {

QStringList tableContents(const RuleTable& table)
{
    QStringList contents;
    contents.reserve(table.rowCount() * table.fieldCount() + 1);
    contents << QString::number(table.rowCount());
    for (int row = 1; row <= table.rowCount(); ++row) {
        for (int column = 1; column <= table.fieldCount(); ++column) {
            // An untouched check box (empty) and an unticked one ("N") look the same.
            const bool checkBox = table.column(column).kind == ColumnKind::CheckBox;
            contents << (checkBox ? QString(table.isChecked(row, column) ? QLatin1Char('Y') : QLatin1Char('N'))
                                  : table.cell(row, column));
        }
    }
    return contents;
}

}  // namespace lumicor

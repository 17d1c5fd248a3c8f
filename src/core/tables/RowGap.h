#pragma once

#include "core/tables/ColumnRecord.h"
#include "core/tables/RuleTable.h"
#include "core/tables/TableFault.h"
#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor {

// A table saved up to its first row with a blank key cell loses the filled rows after that row.
struct RowGap {
    int emptyRow = 0;      // the first row whose key cell is blank; 0 when no row is lost
    int rowsLost = 0;      // filled rows from that row on that the save would leave out
    bool emptyRowUsed = false;  // the row without a key still holds other texts
    explicit operator bool() const { return rowsLost > 0; }
};

// The rows a save up to the first blank key cell would leave out. A row counts when a field
// column that is not a check box holds a text other than blanks.
RowGap findRowGap(const RuleTable& table, int keyColumn);

// What the user is told instead of a save that would drop rows: which row is empty and how many
// rows would not be saved.
QString rowGapMessage(const RowGap& gap, const QString& keyTitle, const Catalogue& catalogue);

// The same as a fault of the window's checks (the table's index among the window's tables), on
// the empty key cell; none when no row would be lost. The window's OK refuses it before its other
// checks, so the project check and an import refuse it too.
TableFault rowGapFault(const RuleTable& table, const TableRecord& record, int keyColumn, int tableIndex = 0);

}  // namespace lumicor

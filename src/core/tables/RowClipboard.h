#pragma once

#include "core/common/MessageBoxes.h"
#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QStringList>
#include <vector>

namespace lumicor {

// The copied flags of one window: one per table, saying the row clipboard was filled from that
// table, so a row is only pasted into the table it came from.
class CopiedFlags {
public:
    explicit CopiedFlags(int tables = 1) : flags_(static_cast<size_t>(tables), false) {}
    // Sets the flag of the source table and clears the others.
    void copiedFrom(int table);
    bool copied(int table) const { return flags_[static_cast<size_t>(table)]; }
    // Every window clears its flags when it is shown.
    void clear() { flags_.assign(flags_.size(), false); }

private:
    std::vector<bool> flags_;
};

// Copy_Row: the clipboard becomes the texts of the row's field columns, hidden ones included.
void copyRow(const RuleTable& table, int row, QStringList& clipboard);

// Paste_Row with the window's copied flag for the table. Refuses with 1302 when nothing was
// copied from this table and with 1301 when the clipboard does not fit the table; asks 1300
// before overwriting a used row; hidden cells the clipboard left empty take their defaults.
// True when the row was pasted. The clipboard keeps its texts.
bool pasteRow(RuleTable& table, int row, bool copied, const QStringList& clipboard, MessageBoxes& boxes,
              const Catalogue& catalogue);

// A row is used when a field column that is not a check box holds a text other than blanks.
bool rowIsUsed(const RuleTable& table, int row);

// In a used row, each empty hidden cell takes its column's default: a pasted row that did not
// carry the cells the user cannot see holds what a project file's row without them reads as.
void fillHiddenDefaults(RuleTable& table, int row);

struct CellPosition {
    int row = 0;
    int column = 0;
    bool operator==(const CellPosition&) const = default;
};

// Where Enter moves the cursor when the jump option is on: the next visible field column, or
// column 1 of the next row (of row 1 after the last row). Outside the data cells it stays.
CellPosition enterJumpTarget(const RuleTable& table, CellPosition current);

}  // namespace lumicor

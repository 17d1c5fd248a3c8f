#pragma once

#include "core/tables/RuleTable.h"

#include <QStringList>
#include <vector>

namespace lumicor {

// The one undo step of a window: the cells of one of its tables as they were before the last
// paste, clear, insert, delete or import. A user's edit of a cell afterwards ends the step, so
// taking it back never undoes typing unseen.
class TableUndo {
public:
    // Keeps the table's cells before a change.
    void record(RuleTable& table);
    // Puts the kept cells back; false when there is nothing to take back.
    bool undo();
    void clear() { table_ = nullptr; }
    bool holds(const RuleTable& table) const { return table_ == &table; }
    bool canUndo() const { return table_ != nullptr; }

private:
    RuleTable* table_ = nullptr;
    std::vector<QStringList> rows_;
};

}  // namespace lumicor

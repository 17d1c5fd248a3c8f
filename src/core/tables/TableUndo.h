#pragma once

#include "core/tables/RowClipboard.h"
#include "core/tables/RuleTable.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace lumicor {

// The undo steps of a window, shared by its tables, latest last: each holds the cells of one
// table as they were before a typed edit, a paste, clear, row insert or delete, or an import.
// A step keeps the whole table until the next step starts or an undo comes; then only the cells
// the change touched are kept, and a step that changed nothing is dropped.
class TableUndo {
public:
    // Keeps the table's cells before a change.
    void record(RuleTable& table);
    // Puts back the cells of the latest step that changed something; false when none did.
    bool undo();
    void clear() { steps_.clear(); }
    // Drops the steps of a table whose rows now stand for something else.
    void forget(const RuleTable& table);
    // Whether an undo would change something.
    bool canUndo();

    // The oldest steps go beyond this many.
    static constexpr size_t maximumSteps = 100;

private:
    struct CellText {
        CellPosition cell;
        QString text;
    };
    struct Step {
        RuleTable* table = nullptr;
        int rowCount = 0;
        std::vector<QStringList> rows;  // the whole table, until the step is settled
        std::vector<CellText> cells;    // the cells the change touched, once settled
    };
    // Keeps only what the latest step changed; drops it when that is nothing.
    void settleLatest();

    std::deque<Step> steps_;
};

}  // namespace lumicor

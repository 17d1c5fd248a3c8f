#pragma once

#include "core/tables/RuleTable.h"

#include <QStringList>

namespace lumicor {

// What a window showed right after loading, to tell whether the user has changed anything since.
class LoadedContents {
public:
    void remember(QStringList contents) { loaded_ = std::move(contents); }
    bool changedTo(const QStringList& contents) const { return contents != loaded_; }

private:
    QStringList loaded_;
};

// Every cell of a table, row by row: a table's part of a window's contents.
QStringList tableContents(const RuleTable& table);

}  // namespace lumicor

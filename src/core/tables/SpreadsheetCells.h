#pragma once

#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace lumicor {

// Turns cell texts from a spreadsheet (a CSV file or pasted text) into a table's cell texts:
// check boxes take Y/N, 1/0, true/false or X/empty in any letter case ("Y", "N"; an empty cell
// stays empty, unticked); fixed lists take an item's text in any letter case (the item as
// listed); other columns take the text as it is.
class SpreadsheetCells {
public:
    // The reasons are the catalogue's texts.
    SpreadsheetCells(const RuleTable& table, const Catalogue& catalogue);

    // The text for the field column, or nothing with the reason when the column cannot take it.
    std::optional<QString> take(int column, const QString& cell, QString& reason) const;

private:
    const RuleTable& table_;
    const Catalogue& catalogue_;
    std::vector<QHash<QString, QString>> choices_;  // fixed-list items by folded text, per column
};

}  // namespace lumicor

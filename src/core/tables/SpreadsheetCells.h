#pragma once

#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace lumicor {

// Turns cell texts from a spreadsheet (a CSV file, a workbook or pasted text) into a table's cell
// texts: check boxes take y/yes/1/true/x as "Y" and n/no/0/false/empty as "N", in any letter
// case; a fixed-list cell becomes the item it reads as in the column (in any letter case where
// the column is read so), and otherwise keeps its text: the list is offered for typing, it does
// not refuse what a project file may hold (the window's checks do); other columns take the text
// as it is.
class SpreadsheetCells {
public:
    // The reasons are the catalogue's texts.
    SpreadsheetCells(const RuleTable& table, const Catalogue& catalogue);

    // The text for the field column, or nothing with the reason when the column cannot take it.
    std::optional<QString> take(int column, const QString& cell, QString& reason) const;

private:
    const RuleTable& table_;
    const Catalogue& catalogue_;
    std::vector<QHash<QString, QString>> choices_;  // fixed-list items by the key they are read by, per column
};

}  // namespace lumicor

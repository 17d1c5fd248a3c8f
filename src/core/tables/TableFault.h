#pragma once

#include "core/texts/Catalogue.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lumicor {

// The first fault a window's checks find, as data: the cell it is about, so the window can select
// it and an import can name its line and column, and the catalogue texts its message is built from,
// so the message is the window's own in any language. Examples:
//   Modbus:  {.row = 3, .column = NPoint, .entry = 2344, .rowEntry = 2338, .suffix = "125"}
//            "Error row " + "3" + "!! [Modbus Read] NPoint must be between 1 and " + "125"
//   Broker:  {.table = 1, .owner = 2, .row = 4, .column = Topic, .entry = 1449, .values = {"anna"}, .rowValue = 1}
//            "User : %s - Row Number : %d - Error in Topic" with "anna" and "4"
struct TableFault {
    // A message that is not from the catalogue: the reading rules of a flat spreadsheet file.
    QString text = {};
    int row = 0;     // the data row, from 1; 0 when the fault is not about one row
    int column = 0;  // the field column, from 1; 0 when it is not about one column
    int table = 0;   // which of the window's tables (its page), from 0
    int owner = -1;  // a topics table: the owner (user, bridge) whose topic list holds the row
    int entry = 0;   // the catalogue entry of the fault text; its "%s" and "%d" take the values
    QStringList values = {};
    int rowValue = -1;  // where the row number goes among the values; -1 when it goes in none
    int rowEntry = 0;   // the window's "Error row " entry: the message starts with it and the row
    QString suffix = {};  // after the fault text: the limit a number passed
    // A message built from the catalogue in a way of its own (a column's title inside it).
    std::function<QString(const Catalogue&)> describe = {};

    bool failed() const { return entry != 0 || !text.isEmpty() || describe; }
    QString message(const Catalogue& catalogue) const;
};

}  // namespace lumicor

#pragma once

#include "core/tables/RuleTable.h"
#include "core/texts/Catalogue.h"

#include <QString>
#include <optional>

namespace lumicor {

// The range of a fixed list of consecutive numbers too long to pick from ("0" to "1499"): such
// a cell is edited as a number.
struct NumberRange {
    int minimum = 0;
    int maximum = 0;
};
std::optional<NumberRange> numberRange(const TableColumn& column);

// A text typed into a fixed-list cell, checked when the edit is committed: it must match one of
// the column's entries (letter case ignored), or begin one (the first entry that begins so; not
// in a list edited as a number), or be empty, which clears the cell.
struct CellEntry {
    bool accepted = false;
    QString text;     // the cell's new text when accepted (the entry as listed)
    QString refusal;  // when refused: what the cell allows
};
CellEntry checkListEntry(const TableColumn& column, const QString& typed, const Catalogue& catalogue);
// Whether the text holds a tab or a line break.
bool holdsTabOrLineBreak(const QString& text);
// Typing and pasting put a tab or a line break only into a column laid out over lines (a template).
bool refusesTabOrLineBreak(const TableColumn& column, const QString& text);
// Any text typed or pasted into a cell's editor: a fixed-list cell as above; every other cell
// takes the text as typed unless it holds a character no project file can hold, or a tab or a
// line break its column does not take.
CellEntry checkTypedEntry(const TableColumn& column, const QString& typed, const Catalogue& catalogue);

}  // namespace lumicor

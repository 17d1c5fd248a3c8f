#pragma once

#include <QString>
#include <vector>

namespace lumicor {

// Desc_Unit: the text of a BACnet engineering-unit code; "unknown" for a code without one
// (207, negative codes, codes above 236).
QString unitDescription(int code);

// The picker's label for a cell text: "-> " and the description of the text read as a code
// (a text that is not a number reads as -1).
QString unitLabel(const QString& cellText);

// A category of the picker with its unit codes in list order.
struct UnitCategory {
    int name;  // catalogue entry
    std::vector<int> codes;
};

// The 23 categories; every code from 0 to 236 is in exactly one of them.
const std::vector<UnitCategory>& unitCategories();

// The code of the unit at unitIndex of the category's list; 0 when there is no such unit (none
// selected).
int unitCodeAt(int category, int unitIndex);

// The text of a unit in the picker's list: its description, except for four codes the list
// names differently.
QString unitItemText(int code);

}  // namespace lumicor

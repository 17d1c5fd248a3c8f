/*
 * Builds the text choices from "0" up to a given last number for list columns.
 */
#include "core/fieldtables/ColumnLists.h"

namespace lumicor {

QStringList numberChoices(int last)
{
    QStringList choices;
    choices.reserve(last + 1);
    for (int n = 0; n <= last; ++n)
        choices << QString::number(n);
    return choices;
}

}  // namespace lumicor

/*
 * Builds a window-check fault's text: a describe function wins; otherwise the plain text;
 * otherwise the catalogue entry filled with the values, the row number and the suffix.
 */
#include "core/tables/TableFault.h"

#include "core/tables/RowFault.h"

namespace lumicor {

QString TableFault::message(const Catalogue& catalogue) const
{
    if (describe)
        return describe(catalogue);
    if (entry == 0)
        return text;
    QStringList filled = values;
    if (rowValue >= 0)
        filled.insert(rowValue, QString::number(row));
    const QString fault = formatFields(catalogue.text(entry), filled) + suffix;
    return rowEntry != 0 ? rowFaultMessage(catalogue.text(rowEntry), row, fault) : fault;
}

}  // namespace lumicor

/*
 * Builds the bad-row dialog text by concatenation, with no separators added.
 */
#include "core/tables/RowFault.h"

namespace lumicor {

QString rowFaultMessage(const QString& errorRowText, int row, const QString& faultText)
{
    return errorRowText + QString::number(row) + faultText;
}

}  // namespace lumicor

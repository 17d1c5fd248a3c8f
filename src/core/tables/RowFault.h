#pragma once

#include "core/texts/FormatFields.h"

#include <QString>

namespace lumicor {

// The text of a bad-row dialog: the window's "Error row " entry, the row number in decimal and
// the fault text (which begins with "!!"), joined with nothing between them.
QString rowFaultMessage(const QString& errorRowText, int row, const QString& faultText);

}  // namespace lumicor

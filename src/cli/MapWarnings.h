#pragma once

#include <QString>
#include <QTextStream>

namespace lumicor::cli {

// Prints a line "warning: ..." for each fault of the project's data map (overlapping fills,
// reads of bytes no row fills, rows beyond their table's area); returns how many there were.
int printMapWarnings(const QString& projectFolder, int productVariant, QTextStream& out);

}  // namespace lumicor::cli

#pragma once

#include "core/texts/Catalogue.h"

#include <QString>

namespace lumicor {

// The project checks of the field-table files: each loads the file as its window does and
// returns the message the window would show (unreadable file, validation fault, rows the
// tables cannot show), or an empty text when the file passes.
QString checkModbusTcpMasterFile(const QString& path, const Catalogue& catalogue);
QString checkHttpRestFile(const QString& path, const Catalogue& catalogue);
// Reads ParGen.xml beside the file for the row and object limit.
QString checkBacnetSlaveFile(const QString& path, const Catalogue& catalogue);

// Which variants' steps open these windows.
bool hasModbusTcpMasterWindow(int productVariant);
bool hasHttpRestWindow(int productVariant);
bool hasBacnetSlaveWindow(int productVariant);

}  // namespace lumicor

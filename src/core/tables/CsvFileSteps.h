#pragma once

#include "core/common/FileChooser.h"
#include "core/common/MessageBoxes.h"
#include "core/tables/TableCsv.h"
#include "core/texts/Catalogue.h"

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumicor {

// The steps around a table window's CSV export and import: the file dialog, the file, and what
// the user is told. The table itself is the window's business.

// Asks where to write (proposing the path) and writes the file through the atomic save; a name
// that exportTargetRefusal refuses for the project and a failure are reported. True when the
// file was written.
bool exportCsvFile(const QByteArray& csv, const QString& proposedPath, const QString& projectFolder,
                   FileChooser& chooser, MessageBoxes& boxes, const Catalogue& catalogue);

struct ChosenCsvFile {
    QString path;
    QByteArray bytes;
};
// Asks which file to import and reads it; nothing when the user cancels or the file cannot be
// read (reported).
std::optional<ChosenCsvFile> chooseCsvFile(const QString& folder, FileChooser& chooser, MessageBoxes& boxes,
                                           const Catalogue& catalogue);

// Tells the user why nothing was imported, or what was ignored, and asks (entry 1306) before a
// file without rows empties a table that holds rows; true when the import may be applied.
bool reportCsvImport(const QString& path, const CsvImport& import, bool tableHasRows, MessageBoxes& boxes,
                     const Catalogue& catalogue);

}  // namespace lumicor

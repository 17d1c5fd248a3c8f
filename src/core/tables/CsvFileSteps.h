#pragma once

#include "core/common/FileChooser.h"
#include "core/common/MessageBoxes.h"
#include "core/tables/TableCsv.h"
#include "core/texts/Catalogue.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace lumicor {

// The steps around a table window's export and import of a CSV file or an Excel workbook (told
// by the file's name, which the dialog's file type gives its ending): the file dialog, the file,
// and what the user is told. The table itself is the window's business.

// The file types of the dialogs: CSV, Excel workbook, any file.
QString sheetFileFilter(const Catalogue& catalogue);

// Asks where to write (proposing the path) and writes the records as the chosen file (a
// workbook's sheet has the name) through the atomic save; a name that exportTargetRefusal
// refuses for the project and a failure are reported. True when the file was written.
bool exportSheetFile(const std::vector<QStringList>& records, const QString& sheetName, const QString& proposedPath,
                     const QString& projectFolder, FileChooser& chooser, MessageBoxes& boxes, const Catalogue& catalogue);

struct ChosenSheetFile {
    QString path;
    SheetText sheet;
};
// Asks which file to import and reads its records; nothing when the user cancels or the file
// cannot be read (reported).
std::optional<ChosenSheetFile> chooseSheetFile(const QString& folder, FileChooser& chooser, MessageBoxes& boxes,
                                               const Catalogue& catalogue);

// Tells the user why nothing was imported, or what was ignored, and asks before the file's rows
// replace the tableRows rows the table holds (entry 2895), or before a file without rows empties
// them (entry 1306); true when the import may be applied.
bool reportCsvImport(const QString& path, const CsvImport& import, int tableRows, MessageBoxes& boxes,
                     const Catalogue& catalogue);

}  // namespace lumicor

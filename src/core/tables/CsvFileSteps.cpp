#include "core/tables/CsvFileSteps.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"

#include <QDir>

namespace lumicor {

const QString csvFileFilter = QStringLiteral("CSV (*.csv);;Any File (*)");

bool exportCsvFile(const QByteArray& csv, const QString& proposedPath, const QString& projectFolder,
                   FileChooser& chooser, MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QString path = chooser.saveFileName(QStringLiteral("Export CSV"), proposedPath, csvFileFilter);
    if (path.isEmpty())
        return false;
    const QString refusal = exportTargetRefusal(projectFolder, path, catalogue);
    if (!refusal.isEmpty()) {
        boxes.error(exportRefusedMessage(path, refusal, catalogue));
        return false;
    }
    const SaveResult saved = saveFileAtomically(path, csv);
    if (!saved.ok)
        boxes.error(QStringLiteral("The table could not be exported to %1: %2")
                        .arg(QDir::toNativeSeparators(path), saved.error));
    return saved.ok;
}

std::optional<ChosenCsvFile> chooseCsvFile(const QString& folder, FileChooser& chooser, MessageBoxes& boxes)
{
    const QString path = chooser.openFileName(QStringLiteral("Import CSV"), folder, csvFileFilter);
    if (path.isEmpty())
        return std::nullopt;
    const FileRead read = readRegularFile(path, readLimit::csv);
    if (!read) {
        boxes.error(QStringLiteral("Nothing was imported: %1 cannot be read: %2")
                        .arg(QDir::toNativeSeparators(path), read.error));
        return std::nullopt;
    }
    return ChosenCsvFile{path, read.bytes};
}

bool reportCsvImport(const QString& path, const CsvImport& import, bool tableHasRows, MessageBoxes& boxes,
                     const Catalogue& catalogue)
{
    const QString file = QDir::toNativeSeparators(path);
    if (import.fault.failed()) {
        boxes.error(QStringLiteral("Nothing was imported from %1, the table is as it was.\n%2")
                        .arg(file, import.fault.text()));
        return false;
    }
    if (!import.notes.isEmpty())
        boxes.warning(QStringLiteral("%1 was imported; these columns were ignored:\n%2")
                          .arg(file, import.notes.join(QLatin1Char('\n'))));
    return !import.rows.empty() || !tableHasRows || boxes.confirm(catalogue.text(1306));
}

}  // namespace lumicor

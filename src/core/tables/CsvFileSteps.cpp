#include "core/tables/CsvFileSteps.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/tables/RowFault.h"

#include <QDir>

namespace lumicor {

QString sheetFileFilter(const Catalogue& catalogue)
{
    return catalogue.text(2892) + QStringLiteral(";;") + catalogue.text(2893) + QStringLiteral(";;") + catalogue.text(2894);
}

bool exportSheetFile(const std::vector<QStringList>& records, const QString& sheetName, const QString& proposedPath,
                     const QString& projectFolder, FileChooser& chooser, MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QString path = chooser.saveFileName(catalogue.text(2890), proposedPath, sheetFileFilter(catalogue));
    if (path.isEmpty())
        return false;
    const QString refusal = exportTargetRefusal(projectFolder, path, catalogue);
    if (!refusal.isEmpty()) {
        boxes.error(exportRefusedMessage(path, refusal, catalogue));
        return false;
    }
    QString error;
    const QByteArray bytes = sheetFileBytes(records, sheetFormatOf(path), sheetName, error);
    const SaveResult saved = error.isEmpty() ? saveFileAtomically(path, bytes) : SaveResult{false, error};
    if (!saved.ok)
        boxes.error(QStringLiteral("The table could not be exported to %1: %2")
                        .arg(QDir::toNativeSeparators(path), saved.error));
    return saved.ok;
}

std::optional<ChosenSheetFile> chooseSheetFile(const QString& folder, FileChooser& chooser, MessageBoxes& boxes,
                                               const Catalogue& catalogue)
{
    const QString path = chooser.openFileName(catalogue.text(2891), folder, sheetFileFilter(catalogue));
    if (path.isEmpty())
        return std::nullopt;
    const FileRead read = readRegularFile(path, readLimit::csv);
    if (!read) {
        boxes.error(QStringLiteral("Nothing was imported: %1 cannot be read: %2")
                        .arg(QDir::toNativeSeparators(path), read.error));
        return std::nullopt;
    }
    return ChosenSheetFile{path, readSheetFile(read.bytes, sheetFormatOf(path), catalogue)};
}

bool reportCsvImport(const QString& path, const CsvImport& import, int tableRows, MessageBoxes& boxes,
                     const Catalogue& catalogue)
{
    const QString file = QDir::toNativeSeparators(path);
    if (import.fault.failed()) {
        boxes.error(QStringLiteral("Nothing was imported from %1, the table is as it was.\n%2")
                        .arg(file, import.fault.text()));
        return false;
    }
    if (tableRows > 0) {
        const QString question = import.rows.empty()
            ? catalogue.text(1306)
            : formatFields(catalogue.text(2895), {QString::number(tableRows), QString::number(import.rows.size()), file});
        if (!boxes.confirm(question))
            return false;
    }
    if (!import.notes.isEmpty())
        boxes.warning(QStringLiteral("%1 was imported; these columns were ignored:\n%2")
                          .arg(file, import.notes.join(QLatin1Char('\n'))));
    return true;
}

}  // namespace lumicor

/*
 * Runs the dialogs and messages around writing a table to a sheet file and reading one back.
 * exportSheetFile asks for a path and checks it with exportTargetRefusal. It then builds the bytes
 * in the format the path's name selects and saves them atomically. chooseSheetFile reads the
 * chosen file within the CSV read limit and parses it by the same format rule. reportCsvImport
 * decides, after any messages and a question, whether the parsed import may be applied.
 */
#include "core/tables/CsvFileSteps.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/texts/FormatFields.h"

#include <QDir>

namespace lumicor {

QString sheetFileFilter(const Catalogue& catalogue)
{
    // The three filter texts are joined by ";;", the separator Qt's file dialogs use between
    // filters.
    return catalogue.text(2837) + QStringLiteral(";;") + catalogue.text(2893) + QStringLiteral(";;") + catalogue.text(2838);
}

bool exportSheetFile(const std::vector<QStringList>& records, const QString& sheetName, const QString& proposedPath,
                     const QString& projectFolder, FileChooser& chooser, MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QString path = chooser.saveFileName(catalogue.text(2835), proposedPath, sheetFileFilter(catalogue));
    // An empty path means the dialog was cancelled, and nothing is reported.
    if (path.isEmpty())
        return false;
    const QString refusal = exportTargetRefusal(projectFolder, path, catalogue);
    if (!refusal.isEmpty()) {
        boxes.error(exportRefusedMessage(path, refusal, catalogue));
        return false;
    }
    QString error;
    const QByteArray bytes = sheetFileBytes(records, sheetFormatOf(path), sheetName, error);
    // When building the bytes fails, that error is reported like a failed save and nothing is
    // written.
    const SaveResult saved = error.isEmpty() ? saveFileAtomically(path, bytes) : SaveResult{false, error};
    if (!saved.ok)
        boxes.error(formatFields(catalogue.text(2839), {QDir::toNativeSeparators(path), saved.error}));
    return saved.ok;
}

std::optional<ChosenSheetFile> chooseSheetFile(const QString& folder, FileChooser& chooser, MessageBoxes& boxes,
                                               const Catalogue& catalogue)
{
    const QString path = chooser.openFileName(catalogue.text(2836), folder, sheetFileFilter(catalogue));
    if (path.isEmpty())
        return std::nullopt;
    // The CSV read limit applies whatever sheet format the path selects.
    const FileRead read = readRegularFile(path, readLimit::csv);
    if (!read) {
        boxes.error(formatFields(catalogue.text(2840), {QDir::toNativeSeparators(path), read.error}));
        return std::nullopt;
    }
    return ChosenSheetFile{path, readSheetFile(read.bytes, sheetFormatOf(path))};
}

bool reportCsvImport(const QString& path, const CsvImport& import, int tableRows, MessageBoxes& boxes,
                     const Catalogue& catalogue)
{
    const QString file = QDir::toNativeSeparators(path);
    // A failed import is reported and refused before any question is asked.
    if (import.fault.failed()) {
        boxes.error(formatFields(catalogue.text(2841), {file}) + QLatin1Char('\n') + import.fault.text(catalogue));
        return false;
    }
    // A question is asked only when the table holds rows. A file without rows asks entry 1306;
    // otherwise entry 2895 names the current row count, the file's row count and the file.
    // Declining refuses the import.
    if (tableRows > 0) {
        const QString question = import.rows.empty()
            ? catalogue.text(1306)
            : formatFields(catalogue.text(2895), {QString::number(tableRows), QString::number(import.rows.size()), file});
        if (!boxes.confirm(question))
            return false;
    }
    // Notes come as a warning, but the import still goes ahead.
    if (!import.notes.isEmpty())
        boxes.warning(formatFields(catalogue.text(2842), {file}) + QLatin1Char('\n')
                      + import.notes.join(QLatin1Char('\n')));
    return true;
}

}  // namespace lumicor

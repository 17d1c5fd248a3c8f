#include "core/tables/CsvFileSteps.h"

#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/texts/FormatFields.h"

#include <QDir>

namespace lumicor {

namespace {

QString csvFileFilter(const Catalogue& catalogue)
{
    return catalogue.text(2837) + QStringLiteral(";;") + catalogue.text(2838);
}

}  // namespace

bool exportCsvFile(const QByteArray& csv, const QString& proposedPath, const QString& projectFolder,
                   FileChooser& chooser, MessageBoxes& boxes, const Catalogue& catalogue)
{
    const QString path = chooser.saveFileName(catalogue.text(2835), proposedPath, csvFileFilter(catalogue));
    if (path.isEmpty())
        return false;
    const QString refusal = exportTargetRefusal(projectFolder, path, catalogue);
    if (!refusal.isEmpty()) {
        boxes.error(exportRefusedMessage(path, refusal, catalogue));
        return false;
    }
    const SaveResult saved = saveFileAtomically(path, csv);
    if (!saved.ok)
        boxes.error(formatFields(catalogue.text(2839), {QDir::toNativeSeparators(path), saved.error}));
    return saved.ok;
}

std::optional<ChosenCsvFile> chooseCsvFile(const QString& folder, FileChooser& chooser, MessageBoxes& boxes,
                                           const Catalogue& catalogue)
{
    const QString path = chooser.openFileName(catalogue.text(2836), folder, csvFileFilter(catalogue));
    if (path.isEmpty())
        return std::nullopt;
    const FileRead read = readRegularFile(path, readLimit::csv);
    if (!read) {
        boxes.error(formatFields(catalogue.text(2840), {QDir::toNativeSeparators(path), read.error}));
        return std::nullopt;
    }
    return ChosenCsvFile{path, read.bytes};
}

bool reportCsvImport(const QString& path, const CsvImport& import, bool tableHasRows, MessageBoxes& boxes,
                     const Catalogue& catalogue)
{
    const QString file = QDir::toNativeSeparators(path);
    if (import.fault.failed()) {
        boxes.error(formatFields(catalogue.text(2841), {file}) + QLatin1Char('\n') + import.fault.text(catalogue));
        return false;
    }
    if (!import.notes.isEmpty())
        boxes.warning(formatFields(catalogue.text(2842), {file}) + QLatin1Char('\n')
                      + import.notes.join(QLatin1Char('\n')));
    return !import.rows.empty() || !tableHasRows || boxes.confirm(catalogue.text(1306));
}

}  // namespace lumicor

/*
 * Wraps a ProjectXmlFile so an MQTT project file can be loaded and saved around a CSV exchange,
 * and sequences the export and import steps. A load problem always wins, and an import changes the
 * model and writes the file only after every check passes.
 */
#include "core/mqtt/MqttCsvFile.h"

#include "core/tables/TableFileExchange.h"

namespace lumicor {

QString MqttCsvFile::load(const QString& path, const std::function<QString(const pugi::xml_document&)>& read,
                          const Catalogue& catalogue)
{
    // The reader's own result is not kept here; the outcome comes from the file's problem message.
    file_.read(path, read);
    return file_.problemMessage(catalogue);
}

QString MqttCsvFile::save(const std::function<void(pugi::xml_document&)>& write, const Catalogue& catalogue)
{
    pugi::xml_document document;
    write(document);
    QString error;
    return file_.save(document, XmlLayout::Compact, &error) ? QString() : file_.saveFailedMessage(error, catalogue);
}

CsvExchange exportedCsv(const QString& loadProblem, const std::function<std::vector<QStringList>()>& exportRecords)
{
    CsvExchange result;
    if (loadProblem.isEmpty())
        result.records = exportRecords();
    else
        result.error = loadProblem;
    return result;
}

CsvExchange importedCsv(const QString& loadProblem, const CsvImport& imported, const std::function<void()>& apply,
                        MqttCsvFile& file, const std::function<void(pugi::xml_document&)>& write,
                        const Catalogue& catalogue, const CsvImportOptions& options)
{
    CsvExchange result;
    if (!loadProblem.isEmpty()) {
        result.error = loadProblem;
        return result;
    }
    // Notes are returned even when the sheet's fault stops the import.
    result.notes = imported.notes;
    if (imported.fault.failed()) {
        result.error = imported.fault.text(catalogue);
        return result;
    }
    if (refuseEmptyImport(imported, options, result))
        return result;
    // apply runs only after every refusal above, so a failed import leaves the loaded model
    // unchanged.
    apply();
    result.error = file.save(write, catalogue);
    return result;
}

}  // namespace lumicor

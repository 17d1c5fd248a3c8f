#pragma once

#include "core/tables/ProjectXmlFile.h"
#include "core/tables/TableCsv.h"

#include <QString>
#include <functional>
#include <pugixml.hpp>

namespace lumicor {

// An MQTT project file exchanged with a spreadsheet: read as the window's show reads it, written
// as its OK writes it (compact, through the atomic save).
class MqttCsvFile {
public:
    // Reads the file with the window's reader (which returns the reason when a rule is broken);
    // a missing file leaves the model as the window starts. The problem message when the file
    // cannot be read, else empty.
    QString load(const QString& path, const std::function<QString(const pugi::xml_document&)>& read,
                 const Catalogue& catalogue);
    // Writes the document built by write; the message when the file cannot be written, else empty.
    QString save(const std::function<void(pugi::xml_document&)>& write, const Catalogue& catalogue);

private:
    ProjectXmlFile file_;
};

// The export of a loaded table; the load problem instead when there is one.
CsvExchange exportedCsv(const QString& loadProblem, const std::function<std::vector<QStringList>()>& exportRecords);
// The import of a loaded table: stops at the load problem, the first fault of the CSV file or a
// file without rows that the options do not allow, else applies the import and saves the file.
CsvExchange importedCsv(const QString& loadProblem, const CsvImport& imported, const std::function<void()>& apply,
                        MqttCsvFile& file, const std::function<void(pugi::xml_document&)>& write,
                        const Catalogue& catalogue, const CsvImportOptions& options);

}  // namespace lumicor

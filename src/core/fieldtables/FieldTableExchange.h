#pragma once

#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/HttpRestRules.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/tables/TableCsv.h"

namespace lumicor {

// Spreadsheet exchange of the field tables. The import rules run the window's OK checks on the
// model with the candidate in place of the table; they refer to the model, which must outlive them.
CsvTableRules bacnetCsvRules(const BacnetSlaveObjects& objects, bool writeTable);
CsvTableRules modbusCsvRules(const ModbusTcpMasterRules& rules, bool writeTable);
CsvTableRules httpRestCsvRules(const HttpRestRules& rules);

// One table of a project's field-table file, loaded as its window loads it. An import saves the
// file only when the whole CSV file passes; a file that cannot be read, or that holds rows the
// tables cannot show, is left alone.
CsvExchange exportBacnetTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue);
CsvExchange importBacnetTable(const QString& projectFolder, bool writeTable, const SheetText& sheet,
                              const Catalogue& catalogue, const CsvImportOptions& options = {});
CsvExchange exportModbusTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue);
CsvExchange importModbusTable(const QString& projectFolder, bool writeTable, const SheetText& sheet,
                              const Catalogue& catalogue, const CsvImportOptions& options = {});
CsvExchange exportHttpRestTable(const QString& projectFolder, const Catalogue& catalogue);
CsvExchange importHttpRestTable(const QString& projectFolder, const SheetText& sheet, const Catalogue& catalogue,
                                const CsvImportOptions& options = {});

}  // namespace lumicor

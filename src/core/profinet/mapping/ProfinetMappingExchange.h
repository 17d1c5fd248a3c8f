#pragma once

#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "core/tables/TableCsv.h"

namespace lumicor {

// Spreadsheet exchange of the master data mapping table. The import rules run the window's OK
// checks on the candidate; they refer to the mapping, which must outlive them.
CsvTableRules profinetMappingCsvRules(const ProfinetMasterMapping& mapping);

// The project's PROFINET_Master.xml, loaded as its window loads it; an import saves the file only
// when the whole CSV file passes.
CsvExchange exportProfinetMappingTable(const QString& projectFolder, const Catalogue& catalogue);
CsvExchange importProfinetMappingTable(const QString& projectFolder, const SheetText& sheet, const Catalogue& catalogue,
                                       const CsvImportOptions& options = {});

}  // namespace lumicor

/*
 * Connects the master mapping table to CSV export and import. Both directions load
 * PROFINET_Master.xml from the project folder first, the same way the window loads it.
 */
#include "core/profinet/mapping/ProfinetMappingExchange.h"

#include "core/app/ProjectFiles.h"
#include "core/tables/TableFileExchange.h"

namespace lumicor {

CsvTableRules profinetMappingCsvRules(const ProfinetMasterMapping& mapping)
{
    using M = ProfinetMasterMapping;
    // The probe lambda calls firstFault on each candidate mapping, so an import is rejected for
    // the same faults the window reports.
    return csvRulesChecking(mapping, &M::table, 0, M::IpAddress, true, [](const M& probe) { return probe.firstFault(); });
}

CsvExchange exportProfinetMappingTable(const QString& projectFolder, const Catalogue& catalogue)
{
    ProfinetMasterMapping mapping;
    mapping.load(projectFilesFor(projectFolder).profinetMaster);
    return exportTableFile(mapping.file, mapping.table, ProfinetMasterMapping::record().titles(), catalogue);
}

CsvExchange importProfinetMappingTable(const QString& projectFolder, const SheetText& sheet, const Catalogue& catalogue,
                                       const CsvImportOptions& options)
{
    // The path is resolved once and used both to load and, through importTableFile, to save.
    const QString path = projectFilesFor(projectFolder).profinetMaster;
    ProfinetMasterMapping mapping;
    mapping.load(path);
    return importTableFile(path, mapping, mapping.table, ProfinetMasterMapping::record().titles(),
                           profinetMappingCsvRules(mapping), sheet, catalogue, options);
}

}  // namespace lumicor

#include "core/profinet/mapping/ProfinetMappingExchange.h"

#include "core/app/ProjectFiles.h"
#include "core/tables/TableFileExchange.h"

namespace lumicor {

CsvTableRules profinetMappingCsvRules(const ProfinetMasterMapping& mapping, const Catalogue& catalogue)
{
    using M = ProfinetMasterMapping;
    return modelTableCsvRules(mapping, &M::table, M::IpAddress, true,
                              {{1938, M::IpAddress}, {1939, M::StartInput}, {1940, M::NumInput},
                               {1941, M::StartOutput}, {1942, M::NumOutput}, {1943, M::TimePoll},
                               {1944, M::NameOfStation}, {1945, M::NameOfStation}, {1946, M::ProfinetNumInput},
                               {1947, M::ProfinetNumOutput}, {1948, M::NumInput}, {1949, M::NumOutput}},
                              catalogue);
}

CsvExchange exportProfinetMappingTable(const QString& projectFolder, const Catalogue& catalogue)
{
    ProfinetMasterMapping mapping;
    mapping.load(projectFilesFor(projectFolder).profinetMaster);
    return exportTableFile(mapping.file, mapping.table, ProfinetMasterMapping::Titles, catalogue);
}

CsvExchange importProfinetMappingTable(const QString& projectFolder, const SheetText& sheet, const Catalogue& catalogue,
                                       const CsvImportOptions& options)
{
    const QString path = projectFilesFor(projectFolder).profinetMaster;
    ProfinetMasterMapping mapping;
    mapping.load(path);
    return importTableFile(path, mapping, mapping.table, ProfinetMasterMapping::Titles,
                           profinetMappingCsvRules(mapping, catalogue), sheet, catalogue, options);
}

}  // namespace lumicor

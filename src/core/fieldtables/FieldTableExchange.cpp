/*
 * Moves the rows of one table of the BACnet slave, Modbus TCP master or HTTP REST window to and
 * from CSV. Each export loads the model from its project file and passes the chosen table and its
 * column titles to exportTableFile. Each import loads the current file as well, then passes
 * importTableFile the file path, the model, the target table, its titles and the rules built here.
 * The rules wrap a function that returns the first fault of whatever model it is given.
 */
#include "core/fieldtables/FieldTableExchange.h"

#include "core/app/ProjectFiles.h"
#include "core/tables/TableFileExchange.h"

namespace lumicor {
namespace {

// The read or the write table of a window that has both.
template <typename Model>
typename Model::Table tableOf(bool writeTable)
{
    // Maps the flag to the model's own enum; Model must declare ReadTable and WriteTable.
    return writeTable ? Model::WriteTable : Model::ReadTable;
}

}  // namespace

CsvTableRules bacnetCsvRules(const BacnetSlaveObjects& objects, bool writeTable)
{
    using B = BacnetSlaveObjects;
    // For example, importing into the read table with 700 write rows and a limit of 1000 puts the
    // limit fault on read row 301.
    const B::Table which = tableOf<B>(writeTable);
    // The imported rows count last against the object limit: a fault of the limit is on their row.
    return csvRulesChecking(objects, writeTable ? &B::write : &B::read, which, B::DataType, false,
                            [which](const B& probe) { return probe.firstFault(which); });
}

CsvTableRules modbusCsvRules(const ModbusTcpMasterRules& rules, bool writeTable)
{
    using M = ModbusTcpMasterRules;
    // Here the column passed is the table's own IP column, ReadIp or WriteIp, and the flag is true
    // where BACnet passes false.
    return csvRulesChecking(rules, writeTable ? &M::write : &M::read, tableOf<M>(writeTable),
                            writeTable ? int{M::WriteIp} : int{M::ReadIp}, true,
                            [](const M& probe) { return probe.firstFault(); });
}

CsvTableRules httpRestCsvRules(const HttpRestRules& rules)
{
    // HTTP REST has a single table, so 0 is passed as the table and Endpoint as the column.
    return csvRulesChecking(rules, &HttpRestRules::table, 0, HttpRestRules::Endpoint, true,
                            [](const HttpRestRules& probe) { return probe.firstFault(); });
}

CsvExchange exportBacnetTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue)
{
    const ProjectFiles files = projectFilesFor(projectFolder);
    BacnetSlaveObjects objects;
    // ParGen.xml is loaded as well, because it sets the row count of the BACnet tables.
    objects.load(files.bacnetSlave, files.parGen);
    return exportTableFile(objects.file, writeTable ? objects.write : objects.read,
                           BacnetSlaveObjects::record(tableOf<BacnetSlaveObjects>(writeTable)).titles(),
                           catalogue);
}

CsvExchange importBacnetTable(const QString& projectFolder, bool writeTable, const SheetText& sheet,
                              const Catalogue& catalogue, const CsvImportOptions& options)
{
    const ProjectFiles files = projectFilesFor(projectFolder);
    BacnetSlaveObjects objects;
    // The same BACnet_Slave.xml path the tables are loaded from is the path passed to
    // importTableFile.
    objects.load(files.bacnetSlave, files.parGen);
    return importTableFile(files.bacnetSlave, objects, writeTable ? objects.write : objects.read,
                           BacnetSlaveObjects::record(tableOf<BacnetSlaveObjects>(writeTable)).titles(),
                           bacnetCsvRules(objects, writeTable), sheet, catalogue, options);
}

CsvExchange exportModbusTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue)
{
    ModbusTcpMasterRules rules;
    rules.load(projectFilesFor(projectFolder).modbusTcpMaster);
    return exportTableFile(rules.file, writeTable ? rules.write : rules.read,
                           ModbusTcpMasterRules::record(tableOf<ModbusTcpMasterRules>(writeTable)).titles(),
                           catalogue);
}

CsvExchange importModbusTable(const QString& projectFolder, bool writeTable, const SheetText& sheet,
                              const Catalogue& catalogue, const CsvImportOptions& options)
{
    const QString path = projectFilesFor(projectFolder).modbusTcpMaster;
    ModbusTcpMasterRules rules;
    // The model is loaded from the same path that importTableFile receives.
    rules.load(path);
    return importTableFile(path, rules, writeTable ? rules.write : rules.read,
                           ModbusTcpMasterRules::record(tableOf<ModbusTcpMasterRules>(writeTable)).titles(),
                           modbusCsvRules(rules, writeTable), sheet, catalogue, options);
}

CsvExchange exportHttpRestTable(const QString& projectFolder, const Catalogue& catalogue)
{
    HttpRestRules rules;
    rules.load(projectFilesFor(projectFolder).httpRestServer);
    return exportTableFile(rules.file, rules.table, HttpRestRules::record().titles(), catalogue);
}

CsvExchange importHttpRestTable(const QString& projectFolder, const SheetText& sheet, const Catalogue& catalogue,
                                const CsvImportOptions& options)
{
    const QString path = projectFilesFor(projectFolder).httpRestServer;
    HttpRestRules rules;
    // The model is loaded from the same path that importTableFile receives.
    rules.load(path);
    return importTableFile(path, rules, rules.table, HttpRestRules::record().titles(), httpRestCsvRules(rules), sheet,
                           catalogue, options);
}

}  // namespace lumicor

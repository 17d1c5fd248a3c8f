#include "core/fieldtables/FieldTableExchange.h"

#include "core/app/ProjectFiles.h"
#include "core/tables/TableFileExchange.h"

namespace lumicor {
namespace {

using Faults = std::vector<std::pair<int, int>>;

// The fault texts of each table and the column each is about.
Faults bacnetFaults(bool writeTable)
{
    using B = BacnetSlaveObjects;
    Faults faults = writeTable
        ? Faults{{2647, B::EngUnit}, {2648, B::Position}, {2657, B::Bit}, {2658, B::Length}, {2659, B::DataType}}
        : Faults{{2633, B::EngUnit}, {2634, B::Position}, {2645, B::Bit}, {2646, B::Length}, {2659, B::DataType}};
    const int firstLength = writeTable ? 2649 : 2635;
    const int lastLength = writeTable ? 2656 : 2644;
    for (int entry = firstLength; entry <= lastLength; ++entry)
        faults.push_back({entry, B::Length});
    return faults;
}

Faults modbusFaults(bool writeTable)
{
    using M = ModbusTcpMasterRules;
    if (writeTable)
        return {{2350, M::WriteIp}, {2351, M::WritePort}, {2352, M::WriteSlaveId}, {2353, M::WriteType},
                {2354, M::WriteAddress}, {2355, M::WriteNPoint}, {2356, M::WritePollTime}, {2357, M::WriteMaxError},
                {2358, M::WritePosition}, {2359, M::WriteBit}, {2360, M::WriteNPoint}};
    return {{2339, M::ReadIp}, {2340, M::ReadPort}, {2341, M::ReadSlaveId}, {2342, M::ReadType},
            {2343, M::ReadAddress}, {2344, M::ReadNPoint}, {2399, M::ReadPollTime}, {2346, M::ReadMaxError},
            {2347, M::ReadPosition}, {2348, M::ReadBit}, {2349, M::ReadNPoint}};
}

}  // namespace

CsvTableRules bacnetCsvRules(const BacnetSlaveObjects& objects, bool writeTable, const Catalogue& catalogue)
{
    using B = BacnetSlaveObjects;
    return modelTableCsvRules(objects, writeTable ? &B::write : &B::read, B::DataType, false, bacnetFaults(writeTable),
                              catalogue);
}

CsvTableRules modbusCsvRules(const ModbusTcpMasterRules& model, bool writeTable, const Catalogue& catalogue)
{
    using M = ModbusTcpMasterRules;
    return modelTableCsvRules(model, writeTable ? &M::write : &M::read, writeTable ? int{M::WriteIp} : int{M::ReadIp},
                              true, modbusFaults(writeTable), catalogue);
}

CsvTableRules httpRestCsvRules(const HttpRestRules& model, const Catalogue& catalogue)
{
    using H = HttpRestRules;
    return modelTableCsvRules(model, &H::table, H::Endpoint, true,
                              {{2526, H::Endpoint}, {2527, H::Endpoint}, {2528, H::Method}}, catalogue);
}

CsvExchange exportBacnetTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue)
{
    const ProjectFiles files = projectFilesFor(projectFolder);
    BacnetSlaveObjects objects;
    objects.load(files.bacnetSlave, files.parGen);
    return exportTableFile(objects.file, writeTable ? objects.write : objects.read,
                       writeTable ? BacnetSlaveObjects::WriteTitles : BacnetSlaveObjects::ReadTitles, catalogue);
}

CsvExchange importBacnetTable(const QString& projectFolder, bool writeTable, const QByteArray& csv,
                              const Catalogue& catalogue, const CsvImportOptions& options)
{
    const ProjectFiles files = projectFilesFor(projectFolder);
    BacnetSlaveObjects objects;
    objects.load(files.bacnetSlave, files.parGen);
    return importTableFile(files.bacnetSlave, objects, writeTable ? objects.write : objects.read,
                       writeTable ? BacnetSlaveObjects::WriteTitles : BacnetSlaveObjects::ReadTitles,
                       bacnetCsvRules(objects, writeTable, catalogue), csv, catalogue, options);
}

CsvExchange exportModbusTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue)
{
    ModbusTcpMasterRules rules;
    rules.load(projectFilesFor(projectFolder).modbusTcpMaster);
    return exportTableFile(rules.file, writeTable ? rules.write : rules.read,
                       writeTable ? ModbusTcpMasterRules::WriteTitles : ModbusTcpMasterRules::ReadTitles, catalogue);
}

CsvExchange importModbusTable(const QString& projectFolder, bool writeTable, const QByteArray& csv,
                              const Catalogue& catalogue, const CsvImportOptions& options)
{
    const QString path = projectFilesFor(projectFolder).modbusTcpMaster;
    ModbusTcpMasterRules rules;
    rules.load(path);
    return importTableFile(path, rules, writeTable ? rules.write : rules.read,
                       writeTable ? ModbusTcpMasterRules::WriteTitles : ModbusTcpMasterRules::ReadTitles,
                       modbusCsvRules(rules, writeTable, catalogue), csv, catalogue, options);
}

CsvExchange exportHttpRestTable(const QString& projectFolder, const Catalogue& catalogue)
{
    HttpRestRules rules;
    rules.load(projectFilesFor(projectFolder).httpRestServer);
    return exportTableFile(rules.file, rules.table, HttpRestRules::Titles, catalogue);
}

CsvExchange importHttpRestTable(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue,
                                const CsvImportOptions& options)
{
    const QString path = projectFilesFor(projectFolder).httpRestServer;
    HttpRestRules rules;
    rules.load(path);
    return importTableFile(path, rules, rules.table, HttpRestRules::Titles, httpRestCsvRules(rules, catalogue), csv,
                       catalogue, options);
}

}  // namespace lumicor

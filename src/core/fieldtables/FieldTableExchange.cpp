#include "core/fieldtables/FieldTableExchange.h"

#include "core/app/ProjectFiles.h"
#include "core/common/Xml.h"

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

// An empty row as the window's show leaves it: Enable ticked where the table has one.
QStringList emptyRow(const RuleTable& table, bool enableFirst)
{
    QStringList row;
    for (int c = 1; c <= table.fieldCount(); ++c)
        row << (enableFirst && c == 1 ? QStringLiteral("Y") : QString());
    return row;
}

// Why a loaded file cannot be exchanged: unreadable, or (for an import, which saves) holding
// rows that the tables cannot show and the save would drop.
QString loadProblem(const TableFile& file, bool importing)
{
    if (file.xml().unreadable())
        return file.xml().problemMessage();
    if (importing && file.rowsNotShown() > 0)
        return file.openingMessages().first() + QStringLiteral(" Nothing was imported.");
    return {};
}

CsvExchange exportTable(const TableFile& file, RuleTable& table, const std::vector<int>& titles,
                        const Catalogue& catalogue)
{
    CsvExchange result;
    result.error = loadProblem(file, false);
    if (!result.error.isEmpty())
        return result;
    setColumnTitles(table, titles, catalogue);
    result.csv = exportTableCsv(table);
    result.notes = file.openingMessages();
    return result;
}

// Imports into the loaded table and, when the file passes, writes the project file as the
// window's OK does.
template <typename Model>
CsvExchange importTable(const QString& path, Model& model, RuleTable& table, const std::vector<int>& titles,
                        const CsvTableRules& rules, const QByteArray& csv, const Catalogue& catalogue)
{
    CsvExchange result;
    result.error = loadProblem(model.file, true);
    if (!result.error.isEmpty())
        return result;
    setColumnTitles(table, titles, catalogue);
    const CsvImport imported = importTableCsv(csv, table, rules, catalogue);
    result.notes = imported.notes;
    if (imported.fault.failed()) {
        result.error = imported.fault.text();
        return result;
    }
    replaceRows(table, imported.rows, rules.emptyRow);
    pugi::xml_document document;
    model.buildDocument(document);
    QString error;
    if (!saveXmlFile(document, path, &error, XmlLayout::Indented))
        result.error = model.file.xml().saveFailedMessage(error);
    return result;
}

}  // namespace

CsvTableRules bacnetCsvRules(const BacnetSlaveObjects& objects, bool writeTable, const Catalogue& catalogue)
{
    const RuleTable& table = writeTable ? objects.write : objects.read;
    CsvTableRules rules;
    rules.emptyRow = emptyRow(table, false);
    rules.keyColumn = BacnetSlaveObjects::DataType;
    rules.capacity = table.rowCount();
    rules.faultColumns = bacnetFaults(writeTable);
    rules.check = [&objects, &catalogue, writeTable](const RuleTable& candidate) {
        BacnetSlaveObjects probe = objects;
        (writeTable ? probe.write : probe.read) = candidate;
        return TableFault{probe.validate(catalogue)};
    };
    return rules;
}

CsvTableRules modbusCsvRules(const ModbusTcpMasterRules& model, bool writeTable, const Catalogue& catalogue)
{
    const RuleTable& table = writeTable ? model.write : model.read;
    const int key = writeTable ? int{ModbusTcpMasterRules::WriteIp} : int{ModbusTcpMasterRules::ReadIp};
    CsvTableRules rules;
    rules.emptyRow = emptyRow(table, true);
    rules.keyColumn = key;
    rules.capacity = table.rowCount();
    rules.faultColumns = modbusFaults(writeTable);
    rules.check = [&model, &catalogue, writeTable](const RuleTable& candidate) {
        ModbusTcpMasterRules probe = model;
        (writeTable ? probe.write : probe.read) = candidate;
        return TableFault{probe.validate(catalogue)};
    };
    return rules;
}

CsvTableRules httpRestCsvRules(const HttpRestRules& model, const Catalogue& catalogue)
{
    using H = HttpRestRules;
    CsvTableRules rules;
    rules.emptyRow = emptyRow(model.table, true);
    rules.keyColumn = H::Endpoint;
    rules.capacity = model.table.rowCount();
    rules.faultColumns = {{2526, H::Endpoint}, {2527, H::Endpoint}, {2528, H::Method}};
    rules.check = [&model, &catalogue](const RuleTable& candidate) {
        HttpRestRules probe = model;
        probe.table = candidate;
        return TableFault{probe.validate(catalogue)};
    };
    return rules;
}

CsvExchange exportBacnetTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue)
{
    const ProjectFiles files = projectFilesFor(projectFolder);
    BacnetSlaveObjects objects;
    objects.load(files.bacnetSlave, files.parGen);
    return exportTable(objects.file, writeTable ? objects.write : objects.read,
                       writeTable ? BacnetSlaveObjects::WriteTitles : BacnetSlaveObjects::ReadTitles, catalogue);
}

CsvExchange importBacnetTable(const QString& projectFolder, bool writeTable, const QByteArray& csv,
                              const Catalogue& catalogue)
{
    const ProjectFiles files = projectFilesFor(projectFolder);
    BacnetSlaveObjects objects;
    objects.load(files.bacnetSlave, files.parGen);
    return importTable(files.bacnetSlave, objects, writeTable ? objects.write : objects.read,
                       writeTable ? BacnetSlaveObjects::WriteTitles : BacnetSlaveObjects::ReadTitles,
                       bacnetCsvRules(objects, writeTable, catalogue), csv, catalogue);
}

CsvExchange exportModbusTable(const QString& projectFolder, bool writeTable, const Catalogue& catalogue)
{
    ModbusTcpMasterRules rules;
    rules.load(projectFilesFor(projectFolder).modbusTcpMaster);
    return exportTable(rules.file, writeTable ? rules.write : rules.read,
                       writeTable ? ModbusTcpMasterRules::WriteTitles : ModbusTcpMasterRules::ReadTitles, catalogue);
}

CsvExchange importModbusTable(const QString& projectFolder, bool writeTable, const QByteArray& csv,
                              const Catalogue& catalogue)
{
    const QString path = projectFilesFor(projectFolder).modbusTcpMaster;
    ModbusTcpMasterRules rules;
    rules.load(path);
    return importTable(path, rules, writeTable ? rules.write : rules.read,
                       writeTable ? ModbusTcpMasterRules::WriteTitles : ModbusTcpMasterRules::ReadTitles,
                       modbusCsvRules(rules, writeTable, catalogue), csv, catalogue);
}

CsvExchange exportHttpRestTable(const QString& projectFolder, const Catalogue& catalogue)
{
    HttpRestRules rules;
    rules.load(projectFilesFor(projectFolder).httpRestServer);
    return exportTable(rules.file, rules.table, HttpRestRules::Titles, catalogue);
}

CsvExchange importHttpRestTable(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue)
{
    const QString path = projectFilesFor(projectFolder).httpRestServer;
    HttpRestRules rules;
    rules.load(path);
    return importTable(path, rules, rules.table, HttpRestRules::Titles, httpRestCsvRules(rules, catalogue), csv,
                       catalogue);
}

}  // namespace lumicor

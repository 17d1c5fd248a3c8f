#include "core/app/ProjectFiles.h"
#include "core/common/AtomicSave.h"
#include "core/common/FileRead.h"
#include "core/common/Xml.h"
#include "core/fieldtables/FieldTableExchange.h"
#include "core/mqtt/SetTopicCsv.h"
#include "core/tables/CsvText.h"
#include "support/ExchangeProject.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace lumicor;

// A project whose BACnet read table holds 2000 objects and whose publish table holds 1024 rules,
// with the CSV files exported from them.
struct FullTables {
    FullTables()
    {
        testing::writeBacnetFile(folder.path(), BacnetSlaveObjects::MaxRows, 0);
        testing::writeSetTopicFile(folder.path(), SetTopicRules::RuleRows);
        bacnetCsv = writeCsv(exportBacnetTable(folder.path(), false, catalogue).records);
        publishCsv = writeCsv(exportSetTopicTable(folder.path(), MqttTable::Publish, catalogue).records);
    }

    QTemporaryDir folder;
    Catalogue catalogue;
    QByteArray bacnetCsv;
    QByteArray publishCsv;
};

FullTables& fullTables()
{
    static FullTables tables;
    return tables;
}

void skipOnError(benchmark::State& state, const CsvExchange& result)
{
    if (!result.error.isEmpty()) {
        const std::string error = result.error.toStdString();
        state.SkipWithError(error.c_str());
    }
}

}  // namespace

// The import into a table window's loaded tables: the CSV file is read, checked with the
// window's OK checks and put in the table (what an Import button runs).
static void BM_ImportBacnetRead2000RowsIntoTable(benchmark::State& state)
{
    FullTables& tables = fullTables();
    const ProjectFiles files = projectFilesFor(tables.folder.path());
    BacnetSlaveObjects objects;
    objects.load(files.bacnetSlave, files.parGen);
    setColumnTitles(objects.read, BacnetSlaveObjects::record(BacnetSlaveObjects::ReadTable).titles(), tables.catalogue);
    const CsvTableRules rules = bacnetCsvRules(objects, false);
    for (auto _ : state) {
        const CsvImport imported = importTableCsv(tables.bacnetCsv, objects.read, rules, tables.catalogue);
        if (imported.fault.failed())
            state.SkipWithError("the import failed");
        replaceRows(objects.read, imported.rows, rules.emptyRow);
    }
}
BENCHMARK(BM_ImportBacnetRead2000RowsIntoTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_ImportPublish1024RowsIntoTable(benchmark::State& state)
{
    FullTables& tables = fullTables();
    SetTopicRules rules;
    pugi::xml_document document;
    loadXmlFile(projectFilesFor(tables.folder.path()).mqttSetTopic, document);
    readSetTopicRules(document, rules);
    setColumnTitles(rules.publish, SetTopicRules::record(MqttTable::Publish).titles(), tables.catalogue);
    const CsvTableRules importRules = setTopicCsvRules(rules, MqttTable::Publish, 9);
    for (auto _ : state) {
        const CsvImport imported = importTableCsv(tables.publishCsv, rules.publish, importRules, tables.catalogue);
        if (imported.fault.failed())
            state.SkipWithError("the import failed");
        replaceRows(rules.publish, imported.rows, importRules.emptyRow);
    }
}
BENCHMARK(BM_ImportPublish1024RowsIntoTable)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The whole import as lumicor-cli runs it: the project file is loaded as the window loads it,
// the CSV file is read and checked with the window's OK checks, and the project file is saved.
// The target is under 100 ms for each table.
static void BM_ImportBacnetRead2000Rows(benchmark::State& state)
{
    FullTables& tables = fullTables();
    for (auto _ : state)
        skipOnError(state, importBacnetTable(tables.folder.path(), false, parseCsv(tables.bacnetCsv), tables.catalogue));
}
BENCHMARK(BM_ImportBacnetRead2000Rows)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_ImportPublish1024Rows(benchmark::State& state)
{
    FullTables& tables = fullTables();
    for (auto _ : state)
        skipOnError(state, importSetTopicTable(tables.folder.path(), MqttTable::Publish, 9, parseCsv(tables.publishCsv),
                                               tables.catalogue));
}
BENCHMARK(BM_ImportPublish1024Rows)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The export: the project file loaded as the window loads it and written as CSV text. The
// target is under 50 ms for each table.
static void BM_ExportBacnetRead2000Rows(benchmark::State& state)
{
    FullTables& tables = fullTables();
    for (auto _ : state)
        skipOnError(state, exportBacnetTable(tables.folder.path(), false, tables.catalogue));
}
BENCHMARK(BM_ExportBacnetRead2000Rows)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_ExportPublish1024Rows(benchmark::State& state)
{
    FullTables& tables = fullTables();
    for (auto _ : state)
        skipOnError(state, exportSetTopicTable(tables.folder.path(), MqttTable::Publish, tables.catalogue));
}
BENCHMARK(BM_ExportPublish1024Rows)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The 2000-row BACnet read table through a file of each kind (argument 0: CSV, 1: workbook), as
// lumicor-cli runs it: the export loads the project file and writes the file; the import reads
// it, checks the rows with the window's OK checks and saves the project file. The target for the
// workbook is within twice the time of CSV, export and import together.
static QString exchangeFile(SheetFormat format)
{
    return fullTables().folder.filePath(format == SheetFormat::Workbook ? "bacnet-read.xlsx" : "bacnet-read.csv");
}

static void BM_ExportBacnetRead2000RowsAsFile(benchmark::State& state)
{
    FullTables& tables = fullTables();
    const auto format = static_cast<SheetFormat>(state.range(0));
    for (auto _ : state) {
        const CsvExchange exported = exportBacnetTable(tables.folder.path(), false, tables.catalogue);
        QString error;
        const QByteArray bytes = sheetFileBytes(exported.records, format, QStringLiteral("bacnet-read"), error);
        if (!error.isEmpty() || !saveFileAtomically(exchangeFile(format), bytes).ok)
            state.SkipWithError("the file was not written");
    }
}
BENCHMARK(BM_ExportBacnetRead2000RowsAsFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

static void BM_ImportBacnetRead2000RowsFromFile(benchmark::State& state)
{
    FullTables& tables = fullTables();
    const auto format = static_cast<SheetFormat>(state.range(0));
    QString error;
    saveFileAtomically(exchangeFile(format),
                       sheetFileBytes(exportBacnetTable(tables.folder.path(), false, tables.catalogue).records, format,
                                      QStringLiteral("bacnet-read"), error));
    for (auto _ : state) {
        const FileRead file = readRegularFile(exchangeFile(format), readLimit::csv);
        const SheetText sheet = readSheetFile(file.bytes, format);
        skipOnError(state, importBacnetTable(tables.folder.path(), false, sheet, tables.catalogue));
    }
}
BENCHMARK(BM_ImportBacnetRead2000RowsFromFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

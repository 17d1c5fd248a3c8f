#include "core/mqtt/BridgesCsv.h"

#include "core/app/ProjectFiles.h"
#include "core/mqtt/MqttCsvFile.h"
#include "core/tables/RowClipboard.h"

namespace lumicor {
namespace {

constexpr int BridgeColumns = BrMnemonic;
// Field columns of the topic part of a line.
enum TopicPart { TopicEnable = BridgeColumns + 1, TopicLocal, TopicRemote, TopicDirection, TopicQoS, TopicMnemonic };

// The cells of a bridge's line as the bridges table shows them.
std::vector<QStringList> bridgeRows(const Bridges& bridges)
{
    RuleTable table(bridgeColumns(), 0);
    bridges.showBridges(table);
    std::vector<QStringList> rows;
    for (int row = 1; row <= table.rowCount(); ++row)
        rows.push_back(table.rowTexts(row));
    return rows;
}

bool sameBridge(const RuleTable& lines, int row, int otherRow)
{
    for (int c : {BrAddress, BrPort, BrRemoteIDClient}) {
        if (lines.cell(row, c) != lines.cell(otherRow, c))
            return false;
    }
    return true;
}

// Groups the lines into bridges; a line's bridge is saved only with an address.
TableFault groupLines(const RuleTable& lines, Bridges& bridges)
{
    std::vector<int> firstRows;
    std::vector<RuleTable> topics;
    std::vector<int> topicCounts;
    for (int row = 1; row <= lines.rowCount(); ++row) {
        if (!rowIsUsed(lines, row))
            continue;
        if (lines.cell(row, BrAddress).isEmpty())
            return {QStringLiteral("the line has no Address; a bridge without one is not saved"), row, BrAddress};
        size_t index = 0;
        while (index < firstRows.size() && !sameBridge(lines, row, firstRows[index]))
            ++index;
        if (index == firstRows.size()) {
            firstRows.push_back(row);
            topics.emplace_back(bridgeTopicColumns(), Bridges::TopicRows);
            topicCounts.push_back(0);
        }
        for (int c = 1; c <= BridgeColumns; ++c) {
            if (lines.cell(row, c) != lines.cell(firstRows[index], c))
                return {QStringLiteral("the bridge's cells must be the same on each of its lines"), row, c};
        }
        const QStringList topic = lines.rowTexts(row).mid(BridgeColumns);
        if (topic.mid(1).join(QString()).trimmed().isEmpty())
            continue;
        if (topic[TopicLocal - TopicEnable].isEmpty())
            return {QStringLiteral("the line has topic cells but no Local Topic"), row, TopicLocal};
        int& count = topicCounts[index];
        if (count == Bridges::TopicRows)
            return {QStringLiteral("the bridge has more topics than the %1 rows of the topics table")
                        .arg(Bridges::TopicRows), row, TopicLocal};
        topics[index].setRowTexts(++count, topic);
    }
    bridges.reset();
    if (firstRows.empty())
        return {};
    RuleTable table(bridgeColumns(), static_cast<int>(firstRows.size()));
    for (size_t i = 0; i < firstRows.size(); ++i)
        table.setRowTexts(static_cast<int>(i) + 1, lines.rowTexts(firstRows[i]).mid(0, BridgeColumns));
    bridges.Bridge_List.resize(firstRows.size());
    bridges.storeBridges(table);
    for (size_t i = 0; i < firstRows.size(); ++i)
        bridges.storeTopics(static_cast<int>(i), topics[i]);
    return {};
}

QString loadBridges(MqttCsvFile& file, const QString& projectFolder, Bridges& bridges)
{
    return file.load(projectFilesFor(projectFolder).mqttBridges,
                     [&bridges](const pugi::xml_document& document) { return readBridges(document, bridges); });
}

}  // namespace

RuleTable bridgesFlatTable(const Catalogue& catalogue)
{
    std::vector<TableColumn> columns = bridgeColumns();
    for (const TableColumn& column : bridgeTopicColumns())
        columns.push_back(column);
    RuleTable table(columns, 0);
    std::vector<int> titles = Bridges::BridgeTitles;
    titles.insert(titles.end(), Bridges::TopicTitles.begin() + 1, Bridges::TopicTitles.end());
    setColumnTitles(table, titles, catalogue);
    return table;
}

QByteArray exportBridgesCsv(const Bridges& bridges, const Catalogue& catalogue)
{
    const std::vector<QStringList> rows = bridgeRows(bridges);
    std::vector<QStringList> lines;
    RuleTable topics(bridgeTopicColumns(), Bridges::TopicRows);
    for (size_t index = 0; index < bridges.Bridge_List.size(); ++index) {
        if (bridges.Bridge_List[index].fAddress.isEmpty())
            continue;
        const int count = static_cast<int>(bridges.Bridge_List[index].Topics_List.size());
        bridges.showTopics(static_cast<int>(index), topics);
        for (int row = 1; row <= count; ++row)
            lines.push_back(rows[index] + topics.rowTexts(row));
        if (count == 0)
            lines.push_back(rows[index] + QStringList(topics.fieldCount()));
    }
    RuleTable flat = bridgesFlatTable(catalogue);
    flat.setRowCount(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        flat.setRowTexts(static_cast<int>(i) + 1, lines[i]);
    return exportTableCsv(flat);
}

CsvTableRules bridgeTopicsCsvRules(const Bridges& bridges, int index, const Catalogue& catalogue)
{
    const auto topicColumn = [](int column) { return column - BridgeColumns; };
    CsvTableRules rules;
    rules.emptyRow = {QStringLiteral("Y"), {}, {}, {}, {}, {}};
    rules.keyColumn = topicColumn(TopicLocal);
    rules.capacity = Bridges::TopicRows;
    rules.faultColumns = {{1868, topicColumn(TopicLocal)}, {1869, topicColumn(TopicRemote)},
                          {1870, topicColumn(TopicDirection)}, {1871, topicColumn(TopicQoS)}};
    rules.check = [&bridges, &catalogue, index](const RuleTable& candidate) {
        Bridges probe = bridges;
        probe.storeTopics(index, candidate);
        return TableFault{probe.checkData(catalogue)};
    };
    return rules;
}

BridgesCsvImport importBridgesCsv(const QByteArray& bytes, const Catalogue& catalogue)
{
    const RuleTable flat = bridgesFlatTable(catalogue);
    // Without its Address or Local Topic column a file would drop every bridge or topic.
    CsvTableRules rules;
    rules.emptyRow = bridgeRows(Bridges()).front() + QStringList{QStringLiteral("Y"), {}, {}, {}, {}, {}};
    rules.requiredColumns = {BrAddress, TopicLocal};
    rules.faultColumns = {{1859, BrAddress},        {1860, BrPort},     {1861, BrVersion},    {1862, BrKeepAlive},
                          {1863, BrRemoteIDClient}, {1864, BrPassword}, {1865, BrCACert},     {1868, TopicLocal},
                          {1869, TopicRemote},      {1870, TopicDirection}, {1871, TopicQoS}};
    rules.check = [&catalogue](const RuleTable& candidate) {
        Bridges bridges;
        const TableFault fault = groupLines(candidate, bridges);
        return fault.message.isEmpty() ? TableFault{bridges.checkData(catalogue)} : fault;
    };
    BridgesCsvImport result{importTableCsv(bytes, flat, rules, catalogue), {}};
    if (!result.csv.fault.failed()) {
        RuleTable lines = flat;
        lines.setRowCount(static_cast<int>(result.csv.rows.size()));
        replaceRows(lines, result.csv.rows, rules.emptyRow);
        groupLines(lines, result.bridges);
    }
    return result;
}

CsvExchange exportBridgesFile(const QString& projectFolder, const Catalogue& catalogue)
{
    MqttCsvFile file;
    Bridges bridges;
    const QString problem = loadBridges(file, projectFolder, bridges);
    return exportedCsv(problem, [&] { return exportBridgesCsv(bridges, catalogue); });
}

CsvExchange importBridgesFile(const QString& projectFolder, const QByteArray& csv, const Catalogue& catalogue,
                              const CsvImportOptions& options)
{
    MqttCsvFile file;
    Bridges bridges;
    const QString problem = loadBridges(file, projectFolder, bridges);
    const BridgesCsvImport imported = problem.isEmpty() ? importBridgesCsv(csv, catalogue) : BridgesCsvImport{};
    return importedCsv(
        problem, imported.csv, [&] { bridges = imported.bridges; }, file,
        [&](pugi::xml_document& document) { writeBridges(bridges, document); }, options);
}

}  // namespace lumicor

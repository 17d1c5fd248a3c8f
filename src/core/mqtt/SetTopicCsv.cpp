#include "core/mqtt/SetTopicCsv.h"

#include "core/app/ProjectFiles.h"
#include "core/mqtt/MqttCsvFile.h"

namespace lumicor {
namespace {

std::vector<std::pair<int, int>> faultColumns(MqttTable which)
{
    if (which == MqttTable::Publish)
        return {{1604, PubQoS}, {1552, PubDataType}, {1553, PubDimension}, {1554, PubDimension},
                {1555, PubDimension}, {1556, PubPosition}, {1574, PubIPAddress}, {1577, PubInputTemplate},
                {1578, PubTemplate}, {1589, PubTime}, {1592, PubChannel}};
    return {{1605, SubQoS}, {1557, SubDataType}, {1558, SubDimension}, {1559, SubDimension}, {1560, SubDimension},
            {1561, SubPosition}, {1575, SubIPAddress}, {1576, SubPort}, {1579, SubInputTemplate},
            {1580, SubTemplate}};
}

const std::vector<int>& titlesOf(MqttTable which)
{
    return which == MqttTable::Publish ? SetTopicRules::PublishTitles : SetTopicRules::SubscribeTitles;
}

// The rules as the window's show leaves them: both tables emptied, then the file.
QString loadRules(MqttCsvFile& file, const QString& projectFolder, SetTopicRules& rules)
{
    rules.publish.numberRows();
    rules.subscribe.numberRows();
    return file.load(projectFilesFor(projectFolder).mqttSetTopic,
                     [&rules](const pugi::xml_document& document) { return readSetTopicRules(document, rules); });
}

}  // namespace

CsvTableRules setTopicCsvRules(const SetTopicRules& rules, MqttTable which, int productVariant,
                               const Catalogue& catalogue)
{
    const RuleTable& table = rules.table(which);
    CsvTableRules result;
    result.emptyRow = QStringList(table.fieldCount());
    result.keyColumn = PubTopic;
    result.capacity = table.rowCount();
    result.faultColumns = faultColumns(which);
    result.check = [&rules, &catalogue, which, productVariant](const RuleTable& candidate) {
        SetTopicRules probe = rules;
        probe.table(which) = candidate;
        return TableFault{checkSetTopicRules(probe, productVariant, catalogue).message};
    };
    return result;
}

CsvExchange exportSetTopicTable(const QString& projectFolder, MqttTable which, const Catalogue& catalogue)
{
    MqttCsvFile file;
    SetTopicRules rules;
    const QString problem = loadRules(file, projectFolder, rules);
    return exportedCsv(problem, [&] {
        setColumnTitles(rules.table(which), titlesOf(which), catalogue);
        return exportTableCsv(rules.table(which));
    });
}

CsvExchange importSetTopicTable(const QString& projectFolder, MqttTable which, int productVariant,
                                const QByteArray& csv, const Catalogue& catalogue, const CsvImportOptions& options)
{
    MqttCsvFile file;
    SetTopicRules rules;
    const QString problem = loadRules(file, projectFolder, rules);
    RuleTable& table = rules.table(which);
    setColumnTitles(table, titlesOf(which), catalogue);
    const CsvTableRules importRules = setTopicCsvRules(rules, which, productVariant, catalogue);
    const CsvImport imported = problem.isEmpty() ? importTableCsv(csv, table, importRules, catalogue) : CsvImport{};
    return importedCsv(
        problem, imported, [&] { replaceRows(table, imported.rows, importRules.emptyRow); }, file,
        [&](pugi::xml_document& document) { writeSetTopicRules(rules, productVariant, document); }, options);
}

}  // namespace lumicor

/*
 * Exports and imports one of the set-topic file's two tables, publish or subscribe, as CSV. Both
 * paths load the file with loadRules. The import reads the sheet against the table's rules, whose
 * checker runs checkSetTopicRules on a candidate for the product variant. It then replaces the
 * chosen table's rows and writes the whole file back, with the other table as it was loaded.
 */
#include "core/mqtt/SetTopicCsv.h"

#include "core/app/ProjectFiles.h"
#include "core/mqtt/MqttCsvFile.h"
#include "core/tables/TableFileExchange.h"

namespace lumicor {
namespace {

// The rules as the window's show leaves them: both tables emptied, then the file.
QString loadRules(MqttCsvFile& file, const QString& projectFolder, SetTopicRules& rules, const Catalogue& catalogue)
{
    // Both tables are emptied first, so a missing file leaves them as the window starts.
    rules.publish.numberRows();
    rules.subscribe.numberRows();
    return file.load(
        projectFilesFor(projectFolder).mqttSetTopic,
        [&rules](const pugi::xml_document& document) { return readSetTopicRules(document, rules); }, catalogue);
}

}  // namespace

CsvTableRules setTopicCsvRules(const SetTopicRules& rules, MqttTable which, int productVariant)
{
    // The member pointer picks which table of a candidate the rules replace and check.
    RuleTable SetTopicRules::*table = which == MqttTable::Publish ? &SetTopicRules::publish : &SetTopicRules::subscribe;
    return csvRulesChecking(rules, table, static_cast<int>(which), PubTopic, false,
                            [productVariant](const SetTopicRules& probe) {
                                return checkSetTopicRules(probe, productVariant);
                            });
}

CsvExchange exportSetTopicTable(const QString& projectFolder, MqttTable which, const Catalogue& catalogue)
{
    MqttCsvFile file;
    SetTopicRules rules;
    const QString problem = loadRules(file, projectFolder, rules, catalogue);
    return exportedCsv(problem, [&] {
        setColumnTitles(rules.table(which), SetTopicRules::record(which).titles(), catalogue);
        return exportedRecords(rules.table(which));
    });
}

CsvExchange importSetTopicTable(const QString& projectFolder, MqttTable which, int productVariant,
                                const SheetText& sheet, const Catalogue& catalogue, const CsvImportOptions& options)
{
    MqttCsvFile file;
    SetTopicRules rules;
    const QString problem = loadRules(file, projectFolder, rules, catalogue);
    RuleTable& table = rules.table(which);
    setColumnTitles(table, SetTopicRules::record(which).titles(), catalogue);
    const CsvTableRules importRules = setTopicCsvRules(rules, which, productVariant);
    // With a load problem the sheet is not read, and importedCsv reports the problem before
    // looking at the empty import.
    const CsvImport imported = problem.isEmpty() ? importTableSheet(sheet, table, importRules, catalogue) : CsvImport{};
    // The lambdas capture locals by reference; importedCsv calls them before it returns, while
    // rules and table still exist.
    return importedCsv(
        problem, imported, [&] { replaceRows(table, imported.rows, importRules.emptyRow); }, file,
        [&](pugi::xml_document& document) { writeSetTopicRules(rules, productVariant, document); }, catalogue, options);
}

}  // namespace lumicor

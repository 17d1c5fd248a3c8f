#pragma once

#include "core/mqtt/MqttCsvFile.h"
#include "core/mqtt/TopicDetail.h"
#include "core/tables/TableCsv.h"

#include <functional>

namespace lumicor {

// The owners of topic lists (the broker's users, the bridges) as one flat CSV file: one line per
// topic, the owner's cells first and repeated on each of its lines; an owner without topics has
// one line with empty topic cells. On import the lines of one owner make that owner (its other
// cells must agree with its first line), in the order of their first lines.

// One owner as the lines of the flat file hold it.
struct OwnerLines {
    QStringList cells;                // the owner's cells
    std::vector<QStringList> topics;  // the cells of each of its topics
    int firstLine = 0;                // the flat table's row of its first line; 0 for an owner every list has
    std::vector<int> topicLines;      // the row of each topic
};

// How the lines of the flat file make owners.
struct FlatTopicLists {
    const TableRecord& owners;  // the owner's columns, first on each line
    const TableRecord& topics;  // then the topic's
    int topicKey;               // the topic column whose text makes a topic
    int topicRows;              // the most topics an owner's table holds
    int tooManyTopics;          // catalogue entry: the fault of an owner with more topics than its table has rows
    int differentCells;         // catalogue entry: the fault of a line whose owner cells differ from its first line
    std::vector<int> required;  // the flat columns a file must hold
    QStringList emptyOwner;     // the owner's cells that a file without those columns gives
    std::vector<OwnerLines> always;  // the owners every list has, before any line (the anonymous user)
    // The owner of a line among those met so far: an index in owners, or owners.size() for a new
    // one. A line the owner rules refuse gives its fault.
    std::function<TableFault(const RuleTable& lines, int row, const std::vector<OwnerLines>& owners, size_t& owner)>
        ownerOf;
};

std::vector<QStringList> exportFlatTopicLists(const FlatTopicLists& lists, const std::vector<OwnerLines>& owners,
                                              const Catalogue& catalogue);

struct FlatTopicListsImport {
    CsvImport csv;                  // the fault, when there is one, and the notes
    std::vector<OwnerLines> owners;  // the owners of the file, when there is no fault
};
// Reads the file and runs check, the window's OK checks on the owners the lines make (faults
// of owners and topics as TopicOwners gives them); a fault is placed on the line it is about.
FlatTopicListsImport importFlatTopicLists(const SheetText& sheet, const FlatTopicLists& lists,
                                          const std::function<TableFault(const std::vector<OwnerLines>&)>& check,
                                          const Catalogue& catalogue);

// The owners of a list as lines; saved tells the owners the window saves.
template <class Owner, class Topic>
std::vector<OwnerLines> ownerLines(const std::vector<Owner>& owners, const ItemRecord<Owner>& ownerRecord,
                                   const ItemRecord<Topic>& topicRecord, std::vector<Topic> Owner::*topics,
                                   bool (*saved)(const Owner&) = nullptr)
{
    std::vector<OwnerLines> lines;
    for (const Owner& owner : owners) {
        if (saved && !saved(owner))
            continue;
        OwnerLines item{ownerRecord.cells(owner), {}, 0, {}};
        for (const Topic& topic : owner.*topics)
            item.topics.push_back(topicRecord.cells(topic));
        lines.push_back(item);
    }
    return lines;
}

// The owners the lines make.
template <class Owner, class Topic>
std::vector<Owner> ownersOf(const std::vector<OwnerLines>& lines, const ItemRecord<Owner>& ownerRecord,
                            const ItemRecord<Topic>& topicRecord, std::vector<Topic> Owner::*topics)
{
    std::vector<Owner> owners;
    for (const OwnerLines& item : lines) {
        Owner owner = item.firstLine > 0 ? ownerRecord.itemOf(item.cells) : Owner{};
        for (const QStringList& cells : item.topics)
            (owner.*topics).push_back(topicRecord.itemOf(cells));
        owners.push_back(owner);
    }
    return owners;
}

// The topics table of one owner exchanges as the other rule tables do; the rules run the
// window's OK checks with the candidate as the owner's topics. They refer to the model, which
// must outlive them.
template <class Model>
CsvTableRules ownerTopicsCsvRules(const Model& model, int owner, int keyColumn)
{
    CsvTableRules rules;
    rules.emptyRow = emptyTableRow(static_cast<int>(Model::topicRecord().columns.size()), true);
    rules.keyColumn = keyColumn;
    rules.capacity = Model::TopicRows;
    rules.table = TopicOwners::TopicsTable;
    rules.owner = owner;
    rules.check = [&model, owner](const RuleTable& candidate) {
        Model probe = model;
        probe.storeTopics(owner, candidate);
        return probe.firstFault();
    };
    return rules;
}

// The imported owners, when there is no fault.
template <class Model>
struct TopicListsImport {
    CsvImport csv;  // the fault, when there is one, and the notes
    Model model;
};

// A project file of owners (MQTTBroker.xml, MQTT_Bridges.xml) as its window reads and writes
// it, and its flat file.
template <class Model>
struct TopicListsFile {
    QString (*read)(const pugi::xml_document&, Model&);
    void (*write)(const Model&, pugi::xml_document&);
    std::vector<QStringList> (*exportRecords)(const Model&, const Catalogue&);
    TopicListsImport<Model> (*importSheet)(const SheetText&, const Catalogue&);
};

// The file loaded as the window loads it, exported whole.
template <class Model>
CsvExchange exportTopicListsFile(const QString& path, const TopicListsFile<Model>& kind, const Catalogue& catalogue)
{
    MqttCsvFile file;
    Model model;
    const QString problem = file.load(
        path, [&](const pugi::xml_document& document) { return kind.read(document, model); }, catalogue);
    return exportedCsv(problem, [&] { return kind.exportRecords(model, catalogue); });
}

// Replaces every owner of the file and saves it, only when the whole CSV file passes.
template <class Model>
CsvExchange importTopicListsFile(const QString& path, const TopicListsFile<Model>& kind, const SheetText& sheet,
                                 const Catalogue& catalogue, const CsvImportOptions& options = {})
{
    MqttCsvFile file;
    Model model;
    const QString problem = file.load(
        path, [&](const pugi::xml_document& document) { return kind.read(document, model); }, catalogue);
    const TopicListsImport<Model> imported = problem.isEmpty() ? kind.importSheet(sheet, catalogue) : TopicListsImport<Model>{};
    return importedCsv(
        problem, imported.csv, [&] { model = imported.model; }, file,
        [&](pugi::xml_document& document) { kind.write(model, document); }, catalogue, options);
}

}  // namespace lumicor

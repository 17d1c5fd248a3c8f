/*
 * Turns lists of owners and their topics into one flat CSV table and back. flatTable builds the
 * columns, owner columns first, and export writes one line per topic with the owner's cells
 * repeated. On import, importTableSheet reads the sheet and calls the check lambda on each
 * candidate; the lambda groups lines into owners with groupLines, runs the caller's check and
 * moves that check's faults onto flat lines with onLine. The accepted rows are then grouped once
 * more to give the result's owners.
 */
#include "core/mqtt/TopicListsCsv.h"

#include "core/tables/RowClipboard.h"

namespace lumicor {
namespace {

int ownerColumns(const FlatTopicLists& lists)
{
    return static_cast<int>(lists.owners.columns.size());
}

// Groups the lines into owners; the fault of the first line the rules refuse.
TableFault groupLines(const RuleTable& lines, const FlatTopicLists& lists, std::vector<OwnerLines>& owners)
{
    // Grouping starts from lists.always; their firstLine of 0 exempts them from the cell
    // comparison below, so lines assigned to them only add topics.
    owners = lists.always;
    const int ownerCount = ownerColumns(lists);
    for (int row = 1; row <= lines.rowCount(); ++row) {
        if (!rowIsUsed(lines, row))
            continue;
        size_t owner = 0;
        const TableFault refused = lists.ownerOf(lines, row, owners, owner);
        if (refused.failed())
            return refused;
        const QStringList cells = lines.rowTexts(row);
        if (owner == owners.size()) {
            // A new owner takes the line's first ownerCount cells and this row as its first line.
            owners.push_back({cells.mid(0, ownerCount), {}, row, {}});
        } else if (const int first = owners[owner].firstLine; first > 0) {
            for (int c = 1; c <= ownerCount; ++c) {
                if (lines.cell(row, c) != lines.cell(first, c))
                    return {.row = row, .column = c, .entry = lists.differentCells};
            }
        }
        const QStringList topic = cells.mid(ownerCount);
        // The first topic cell is left out of this test, so a line whose other topic cells are
        // blank or spaces gives no topic and only declares its owner.
        if (topic.mid(1).join(QString()).trimmed().isEmpty())
            continue;
        const int key = ownerCount + lists.topicKey;
        // topicKey counts from 1 within the topic cells, so the flat column is ownerCount +
        // topicKey.
        if (topic[lists.topicKey - 1].isEmpty())
            return {.row = row, .column = key, .entry = 2857, .values = {lines.column(key).title}};
        OwnerLines& item = owners[owner];
        // Capacity is checked before adding: with topicRows 100, the 101st topic line of one owner
        // fails.
        if (static_cast<int>(item.topics.size()) == lists.topicRows)
            return {.row = row,
                    .column = key,
                    .entry = lists.tooManyTopics,
                    .values = {QString::number(lists.topicRows)}};
        item.topics.push_back(topic);
        item.topicLines.push_back(row);
    }
    return {};
}

// A fault of the owners made from the lines, on the line and flat column it is about; its
// message keeps the owner's numbering.
TableFault onLine(const TableFault& fault, const std::vector<OwnerLines>& owners, int ownerCount,
                  const Catalogue& catalogue)
{
    if (!fault.failed())
        return fault;
    // An owners-table fault's row is the 1-based owner index and is mapped to that owner's first
    // line; its column is already flat because owner columns come first. The message is built
    // before the mapping, so it keeps the owner's numbering.
    if (fault.table == TopicOwners::OwnersTable)
        return {fault.message(catalogue), owners[static_cast<size_t>(fault.row - 1)].firstLine, fault.column};
    const OwnerLines& owner = owners[static_cast<size_t>(fault.owner)];
    // A topic fault names the owner by index and the topic by its 1-based position; the position
    // picks the recorded line, and the column shifts past the owner columns.
    return {fault.message(catalogue), owner.topicLines[static_cast<size_t>(fault.row - 1)], ownerCount + fault.column};
}

// The flat table: the owner's columns, then the topic's, with their titles; a topic column whose
// title is also an owner column's has a title of its own and still reads files of the old titles.
RuleTable flatTable(const FlatTopicLists& lists, const Catalogue& catalogue)
{
    TableRecord flat{lists.owners.numberTitle, lists.owners.columns};
    for (ColumnRecord topic : lists.topics.columns) {
        if (topic.flatTitle != 0)
            topic.title = topic.flatTitle;
        flat.columns.push_back(topic);
    }
    RuleTable table = flat.newTable(0);
    setColumnTitles(table, flat.titles(), catalogue);
    // A renamed topic column keeps its record title as formerTitle, so a file with the old heading
    // still maps to it.
    for (size_t i = 0; i < lists.topics.columns.size(); ++i) {
        const ColumnRecord& topic = lists.topics.columns[i];
        if (topic.flatTitle != 0)
            table.column(ownerColumns(lists) + static_cast<int>(i) + 1).formerTitle = catalogue.text(topic.title);
    }
    return table;
}

}  // namespace

std::vector<QStringList> exportFlatTopicLists(const FlatTopicLists& lists, const std::vector<OwnerLines>& owners,
                                              const Catalogue& catalogue)
{
    std::vector<QStringList> lines;
    for (const OwnerLines& owner : owners) {
        for (const QStringList& topic : owner.topics)
            lines.push_back(owner.cells + topic);
        if (owner.topics.empty())
            lines.push_back(owner.cells + QStringList(static_cast<qsizetype>(lists.topics.columns.size())));
    }
    RuleTable flat = flatTable(lists, catalogue);
    flat.setRowCount(static_cast<int>(lines.size()));
    for (size_t i = 0; i < lines.size(); ++i)
        flat.setRowTexts(static_cast<int>(i) + 1, lines[i]);
    return exportedRecords(flat);
}

FlatTopicListsImport importFlatTopicLists(const SheetText& sheet, const FlatTopicLists& lists,
                                          const std::function<TableFault(const std::vector<OwnerLines>&)>& check,
                                          const Catalogue& catalogue)
{
    const RuleTable flat = flatTable(lists, catalogue);
    CsvTableRules rules;
    // A file without the owner or topic columns reads emptyOwner's cells followed by an empty
    // topic row.
    rules.emptyRow = lists.emptyOwner + emptyTableRow(static_cast<int>(lists.topics.columns.size()), true);
    rules.requiredColumns = lists.required;
    rules.check = [&lists, &check, &catalogue](const RuleTable& candidate) {
        std::vector<OwnerLines> owners;
        const TableFault refused = groupLines(candidate, lists, owners);
        // Grouping faults already sit on flat lines; only the caller's faults go through onLine.
        return refused.failed() ? refused : onLine(check(owners), owners, ownerColumns(lists), catalogue);
    };
    FlatTopicListsImport result{importTableSheet(sheet, flat, rules, catalogue), {}};
    if (!result.csv.fault.failed()) {
        // On success only, the accepted rows are put into a copy of the flat table and grouped
        // again to fill result.owners.
        RuleTable lines = flat;
        lines.setRowCount(static_cast<int>(result.csv.rows.size()));
        replaceRows(lines, result.csv.rows, rules.emptyRow);
        groupLines(lines, lists, result.owners);
    }
    return result;
}

}  // namespace lumicor

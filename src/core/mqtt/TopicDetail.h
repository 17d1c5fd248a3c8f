#pragma once

#include "core/tables/ColumnRecord.h"
#include "core/tables/TableFault.h"

namespace lumicor {

// The owners of topic lists that a window edits one at a time in a topics table: the broker's
// users, the bridges. Owners are numbered from 0 in list order. Their faults name the owner and
// the topic's position in its list as the fault's row, on the topics table (table 1).
class TopicOwners {
public:
    static constexpr int OwnersTable = 0;
    static constexpr int TopicsTable = 1;

    virtual ~TopicOwners() = default;
    virtual int ownerCount() const = 0;
    // Fills the table with the owner's topics in rows 1..n; every other row empty and enabled.
    // An index that is not an owner shows no topics.
    virtual void showTopics(int owner, RuleTable& topics) const = 0;
    // The owner's list becomes the rows that hold a topic, in row order.
    virtual void storeTopics(int owner, const RuleTable& topics) = 0;
};

// A topic list in rows 1..n of the table; every other row enabled and empty.
template <class Topic>
void showTopicList(const std::vector<Topic>& list, const ItemRecord<Topic>& record, RuleTable& topics)
{
    for (int row = 1; row <= topics.rowCount(); ++row)
        topics.setRowTexts(row, row <= static_cast<int>(list.size()) ? record.cells(list[static_cast<size_t>(row - 1)])
                                                                     : QStringList{QStringLiteral("Y")});
}

// The rows whose key cell holds a text, in row order.
template <class Topic>
std::vector<Topic> topicListOf(const RuleTable& topics, const ItemRecord<Topic>& record, int keyColumn)
{
    std::vector<Topic> list;
    for (int row = 1; row <= topics.rowCount(); ++row) {
        if (!topics.cell(row, keyColumn).isEmpty())
            list.push_back(record.itemOf(topics.rowTexts(row)));
    }
    return list;
}

// The topics table of a master-detail window: it holds the rows of one owner at a time, as the
// user typed them (empty rows included) until the owner is left; then they are stored into the
// owner's list, which has no gaps.
class TopicDetail {
public:
    // keyColumn: the column whose text makes a row a topic (an empty one is not stored).
    TopicDetail(TopicOwners& owners, RuleTable& topics, int keyColumn);

    // The owner whose topics the table holds; -1 when none.
    int shownOwner() const { return shown_; }
    // Stores the shown owner's rows, then shows owner (no owner when the index is not one).
    void show(int owner);
    // Stores the rows into the shown owner's list.
    void store();
    // Drops the shown owner without storing: the owner list changed under the table (store first).
    void forget() { shown_ = -1; }

    // The last row that holds a topic; 0 when none. Rows 1 up to it are the ones Delete Row
    // acts on (an empty row between topics closes the gap).
    int lastTopicRow() const;
    // Deletes the table row the user selected and stores the owner's list.
    void deleteRow(int row);

    // The row a stored topic is seen on: for the shown owner the table row, empty rows above it
    // counted; for the others the row it is shown on when the owner is chosen.
    int shownRow(int owner, int position) const;
    // A fault of a stored topic on the row the user sees it on (its message names that row).
    TableFault asShown(TableFault fault) const;

private:
    bool holdsTopic(int row) const { return !topics_.cell(row, keyColumn_).isEmpty(); }

    TopicOwners& owners_;
    RuleTable& topics_;
    int keyColumn_;
    int shown_ = -1;
};

}  // namespace lumicor

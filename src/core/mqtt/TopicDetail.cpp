/*
 * Keeps one owner's topic rows in a shared table and stores them back into that owner before
 * another owner is shown or after a row is deleted; shownRow maps a stored list position back to a
 * table row for fault messages.
 */
#include "core/mqtt/TopicDetail.h"

namespace lumicor {

TopicDetail::TopicDetail(TopicOwners& owners, RuleTable& topics, int keyColumn)
    : owners_(owners), topics_(topics), keyColumn_(keyColumn)
{
}

void TopicDetail::show(int owner)
{
    store();
    shown_ = owner >= 0 && owner < owners_.ownerCount() ? owner : -1;
    owners_.showTopics(shown_, topics_);
}

void TopicDetail::store()
{
    if (shown_ >= 0)
        owners_.storeTopics(shown_, topics_);
}

int TopicDetail::lastTopicRow() const
{
    for (int row = topics_.rowCount(); row >= 1; --row) {
        if (holdsTopic(row))
            return row;
    }
    return 0;
}

void TopicDetail::deleteRow(int row)
{
    topics_.deleteRow(row);
    store();
}

int TopicDetail::shownRow(int owner, int position) const
{
    if (owner != shown_ || owner < 0)
        return position;
    // For the shown owner, rows with a non-empty key cell are counted from the top: with rows 1
    // and 3 filled, position 2 is row 3.
    int seen = 0;
    for (int row = 1; row <= topics_.rowCount(); ++row) {
        if (holdsTopic(row) && ++seen == position)
            return row;
    }
    return position;
}

TableFault TopicDetail::asShown(TableFault fault) const
{
    if (fault.table == TopicOwners::TopicsTable)
        fault.row = shownRow(fault.owner, fault.row);
    return fault;
}

}  // namespace lumicor

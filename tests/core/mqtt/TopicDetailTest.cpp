/*
 * Tests the helper that shows one owner's topic list in a shared rule table. Showing another owner
 * first stores the rows of the current one, dropping empty rows. It also maps list positions to
 * the rows the user sees, so that deletes and fault messages match the screen. Bridges are tested
 * for always keeping at least one bridge.
 */
#include "core/mqtt/Bridges.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/TopicDetail.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

QStringList topicsOf(const TUser& user)
{
    QStringList topics;
    for (const TTopic& topic : user.TopicList)
        topics << topic.fTopic;
    return topics;
}

struct TopicDetailTest : ::testing::Test {
    TopicDetailTest()
    {
        users.addUser(QStringLiteral("anna"), QStringLiteral("pw"));
        for (const char* topic : {"a/1", "a/2", "a/3"})
            users.UserList[1].TopicList.push_back({true, QLatin1String(topic), QStringLiteral("Read"), {}});
        // Owner 1 is shown before each test, so the table starts as a/1, a/2, a/3 in rows 1 to 3.
        detail.show(1);
    }

    BrokerUsers users;
    RuleTable table = BrokerUsers::topicRecord().newTable(BrokerUsers::TopicRows);
    TopicDetail detail{users, table, BtTopic};
};

TEST_F(TopicDetailTest, LeavingAnOwnerStoresItsRowsWithoutGaps)
{
    // The empty row at 2 pushes a/2 and a/3 down to rows 3 and 4; a/5 goes into row 5.
    table.insertRow(2, true);
    table.setCell(5, BtTopic, QStringLiteral("a/5"));
    detail.show(0);
    EXPECT_EQ(topicsOf(users.UserList[1]), (QStringList{"a/1", "a/2", "a/3", "a/5"}));
    // User 0 has no topics, so showing it clears the table.
    EXPECT_EQ(table.cell(1, BtTopic), "");

    detail.show(1);
    detail.forget();  // the list changed under the table: the rows below are not stored
    table.setCell(1, BtTopic, QStringLiteral("lost"));
    detail.show(1);
    // The edit made after forget was not stored, so the list loads again unchanged.
    EXPECT_EQ(table.cell(1, BtTopic), "a/1");
    detail.show(7);
    // An owner outside the list leaves nothing shown.
    EXPECT_EQ(detail.shownOwner(), -1);
}

TEST_F(TopicDetailTest, DeleteAndMessagesUseTheRowsTheUserSees)
{
    table.insertRow(1, true);  // rows: empty, a/1, a/2, a/3
    EXPECT_EQ(detail.lastTopicRow(), 4);
    // With the empty row at 1, list position 2 (a/2) shows in table row 3.
    EXPECT_EQ(detail.shownRow(1, 2), 3);
    EXPECT_EQ(detail.shownRow(0, 2), 2) << "another owner's topics are shown without gaps";

    detail.deleteRow(3);
    // Table row 3 held a/2, so a/2 is the one removed from the list.
    EXPECT_EQ(topicsOf(users.UserList[1]), (QStringList{"a/1", "a/3"}));
    EXPECT_EQ(table.cell(3, BtTopic), "a/3");

    users.UserList[1].TopicList[1].fTopic = QStringLiteral("a/$3");
    table.setCell(3, BtTopic, QStringLiteral("a/$3"));
    const Catalogue catalogue;
    // The same fault gives table row 3 when mapped through the shown rows, and list position 2
    // from the unmapped user check.
    EXPECT_EQ(detail.asShown(users.firstFault()).message(catalogue),
              QStringLiteral("User : anna - Row Number : 3 - Error in Topic"));
    EXPECT_EQ(users.checkData(catalogue), QStringLiteral("User : anna - Row Number : 2 - Error in Topic"));
}

TEST(BridgesList, AddAndDeleteKeepAFirstBridge)
{
    Bridges bridges;
    bridges.Bridge_List[0].fAddress = QStringLiteral("10.0.0.1");
    // The bridge list starts with one bridge, so the new one gets index 1.
    EXPECT_EQ(bridges.addBridge(), 1);
    bridges.deleteBridge(0);
    ASSERT_EQ(bridges.ownerCount(), 1);
    // After deleting bridge 0, the added bridge moves into slot 0, and its address is empty.
    EXPECT_EQ(bridges.Bridge_List[0].fAddress, "");
    bridges.deleteBridge(0);
    EXPECT_EQ(bridges.ownerCount(), 1) << "the only bridge is emptied";
}

}  // namespace
}  // namespace lumicor

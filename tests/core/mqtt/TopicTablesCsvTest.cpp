/*
 * Imports CSV text into the topics table of one broker user or one bridge through the generic
 * table import. The import matches columns by their titles and checks each imported row with the
 * owner's OK checks. A refused import reports the CSV line and column along with the owner's own
 * fault message. An accepted one gives rows that replace the table and are stored back into the
 * owner.
 */
#include "core/mqtt/BridgesCsv.h"
#include "core/mqtt/BrokerUsersCsv.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// The topics table of the selected user or bridge exchanges as the other rule tables do, checked
// with the window's OK checks of the whole list.
TEST(TopicTablesCsvTest, TopicsOfAUserAreCheckedAsTheWindowsOkChecksThem)
{
    const Catalogue catalogue;
    BrokerUsers users;
    users.addUser(QStringLiteral("bob"), QStringLiteral("pw"));
    RuleTable topics = BrokerUsers::topicRecord().newTable(BrokerUsers::TopicRows);
    // Titles are needed because the CSV header is matched against them, not against column
    // positions.
    setColumnTitles(topics, BrokerUsers::topicRecord().titles(), catalogue);
    const CsvTableRules rules = ownerTopicsCsvRules(users, 1, BtTopic);

    const CsvImport refused = importTableCsv("Topic;Access Type\nok;read\nbad $x;Write\n", topics, rules, catalogue);
    EXPECT_EQ(refused.fault.text(catalogue).toStdString(),
              "line 3, column 1 (Topic): User : bob - Row Number : 2 - Error in Topic");

    // The columns come in the other order and are still matched by title.
    const CsvImport imported = importTableCsv("Access Type;Topic\nread;a/#\n", topics, rules, catalogue);
    ASSERT_FALSE(imported.fault.failed());
    replaceRows(topics, imported.rows, rules.emptyRow);
    users.storeTopics(1, topics);
    ASSERT_EQ(users.UserList[1].TopicList.size(), 1u);
    // Access type "read" is stored as "Read", and the imported topic is enabled.
    EXPECT_EQ(users.UserList[1].TopicList[0].fAccessType, QStringLiteral("Read"));
    EXPECT_TRUE(users.UserList[1].TopicList[0].fEnable);
}

TEST(TopicTablesCsvTest, TopicsOfABridgeAreCheckedAsTheWindowsOkChecksThem)
{
    const Catalogue catalogue;
    Bridges bridges;
    bridges.Bridge_List[0] = {"b.example", "1883", "MQTTV311", false, "60", false, false, "id", "", "", false,
                              "", "", "", "", {}};
    RuleTable topics = Bridges::topicRecord().newTable(Bridges::TopicRows);
    setColumnTitles(topics, Bridges::topicRecord().titles(), catalogue);
    const CsvTableRules rules = ownerTopicsCsvRules(bridges, 0, TopLocal);

    const CsvImport refused = importTableCsv("Local Topic;Remote Topic;Direction;QoS\na;b;in;QoS0\nc;;OUT;qos1\n",
                                             topics, rules, catalogue);
    EXPECT_EQ(refused.fault.text(catalogue).toStdString(),
              "line 3, column 2 (Remote Topic): Error Bridge 1, Topic 2!! Remote Topic cannot be Empty");
    // A direction outside the list passes the window's checks, so a file may hold it: it is taken.
    const CsvImport taken = importTableCsv("Local Topic;Remote Topic;Direction;QoS\na;b;sideways;QoS0\n", topics, rules, catalogue);
    ASSERT_FALSE(taken.fault.failed()) << taken.fault.text(catalogue).toStdString();
    // Imported row cells start at index 0 while the column constant counts from 1, hence the minus
    // one.
    EXPECT_EQ(taken.rows.at(0).at(TopDirection - 1), "sideways");
}

}  // namespace
}  // namespace lumicor

/*
 * Checks BrokerUsers, the broker's users with their topic rights. A default BrokerUsers already
 * holds one user with an empty name at index 0, which the user operations refuse to change or
 * delete, and added users follow it. readBrokerUsers and writeBrokerUsers carry the list through
 * the XML form. A topics table edits one user's topics, and checkData returns the first fault of
 * an enabled topic of an enabled user as text.
 */
#include "core/common/Xml.h"
#include "core/mqtt/BrokerUsers.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Three users: the first with an empty name and password, the second enabled in lower case with a
// disabled topic holding $ID$, and the third disabled with no topics. Writing the list back
// changes only the Enable texts.
const QByteArray brokerFile =
    "<MQTT_Users_Topics><MQTT_Users>"
    "<MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"TRUE\" Topic=\"public/#\" AccessType=\"Read\" Mnemonic=\"all\"/>"
    "</MQTT_Topics></MQTT_User>"
    "<MQTT_User Enable=\"true\" UserName=\"anna\" Password=\"pw1\" Mnemonic=\"ops\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"FALSE\" Topic=\"plant/$ID$/x\" AccessType=\"ReadWrite\" Mnemonic=\"\"/>"
    "</MQTT_Topics></MQTT_User>"
    "<MQTT_User Enable=\"no\" UserName=\"bob\" Password=\"pw2\" Mnemonic=\"\"><MQTT_Topics/></MQTT_User>"
    "</MQTT_Users></MQTT_Users_Topics><!--SW_VERSION = 1.000-->";

// Adds each name with password pw after the built-in user, so the first name lands at index 1.
BrokerUsers withUsers(std::initializer_list<const char*> names)
{
    BrokerUsers users;
    for (const char* name : names)
        users.addUser(QLatin1String(name), QStringLiteral("pw"));
    return users;
}

TEST(BrokerUsers, ReadsAndWritesTheFileUnchanged)
{
    pugi::xml_document document;
    ASSERT_TRUE(loadXmlBuffer(brokerFile, document).ok);
    BrokerUsers users;
    // An empty returned text means the whole file was read.
    EXPECT_EQ(readBrokerUsers(document, users), QString());
    ASSERT_EQ(users.UserList.size(), 3u);
    EXPECT_EQ(users.UserList[0].TopicList.size(), 1u);
    EXPECT_TRUE(users.UserList[1].fEnable) << "TRUE compared after upper-casing";
    EXPECT_FALSE(users.UserList[1].TopicList[0].fEnable);
    EXPECT_FALSE(users.UserList[2].fEnable);

    pugi::xml_document written;
    writeBrokerUsers(users, written);
    QByteArray expected = brokerFile;
    // Enable is written only as TRUE or FALSE, so the "true" and "no" values come back normalised.
    expected.replace("Enable=\"true\"", "Enable=\"TRUE\"").replace("Enable=\"no\"", "Enable=\"FALSE\"");
    EXPECT_EQ(serializeXml(written, XmlLayout::Compact), expected);
}

TEST(BrokerUsers, MissingAttributeStopsTheLoadKeepingWhatWasRead)
{
    QByteArray broken = brokerFile;
    // Removing the third user's password stops the load there, and the two users read before it
    // stay in the list.
    broken.replace("Password=\"pw2\" ", "");
    pugi::xml_document document;
    ASSERT_TRUE(loadXmlBuffer(broken, document).ok);
    BrokerUsers users;
    EXPECT_EQ(readBrokerUsers(document, users), QStringLiteral("MQTT_User 3 has no attribute Password"));
    EXPECT_EQ(users.UserList.size(), 2u);
}

// Each refusal returns its own catalogue entry, and 0 means done. Names are trimmed and compared
// with letter case, so "anna " clashes while "Anna" does not. modifyUser refuses index 0 and -1
// with one entry and an empty password with another, and lets a user keep its own name. deleteUser
// refuses index 0 with one entry and -1 or 9 with another. Deleting index 1 moves bob down to it.
TEST(BrokerUsers, UserOperationsRefuseWithTheirEntries)
{
    BrokerUsers users = withUsers({"anna", "bob"});
    EXPECT_EQ(users.addUser(QStringLiteral(" "), QStringLiteral("x")), 1443);
    EXPECT_EQ(users.addUser(QStringLiteral("anna "), QStringLiteral("x")), 1442) << "trimmed, exact";
    EXPECT_EQ(users.addUser(QStringLiteral("Anna"), QStringLiteral("x")), 0) << "other letter case is another user";
    EXPECT_EQ(users.modifyUser(0, QStringLiteral("z"), QStringLiteral("z")), 1446);
    EXPECT_EQ(users.modifyUser(-1, QStringLiteral("z"), QStringLiteral("z")), 1446);
    EXPECT_EQ(users.modifyUser(1, QStringLiteral("z"), QStringLiteral("")), 1445);
    EXPECT_EQ(users.modifyUser(1, QStringLiteral("bob"), QStringLiteral("z")), 1444);
    EXPECT_EQ(users.modifyUser(1, QStringLiteral("anna"), QStringLiteral("new")), 0) << "its own name";
    EXPECT_EQ(users.UserList[1].fPassword, "new");
    EXPECT_EQ(users.deleteUser(0), 1447);
    EXPECT_EQ(users.deleteUser(-1), 1448);
    EXPECT_EQ(users.deleteUser(9), 1448);
    EXPECT_EQ(users.deleteUser(1), 0);
    EXPECT_EQ(users.UserList[1].fUserName, "bob");
}

TEST(BrokerUsers, TopicsTableStoresOnlyRowsWithATopic)
{
    BrokerUsers users = withUsers({"anna"});
    // Row 511 exists, so the table has at least that many rows. showTopics fills user 1's topics
    // from the top and leaves the other rows enabled and empty.
    RuleTable topics = BrokerUsers::topicRecord().newTable(BrokerUsers::TopicRows);
    users.showTopics(1, topics);
    EXPECT_EQ(topics.rowTexts(511), (QStringList{"Y", "", "", ""})) << "an unused row starts enabled";
    topics.setRowTexts(1, {"Y", "a", "Read", "first"});
    topics.setRowTexts(3, {"N", "c", "Deny", ""});
    // Rows 1 and 3 hold a topic and are stored in order as two topics, and the N of row 3 disables
    // the second.
    users.storeTopics(1, topics);
    ASSERT_EQ(users.UserList[1].TopicList.size(), 2u);
    EXPECT_EQ(users.UserList[1].TopicList[1].fTopic, "c");
    EXPECT_FALSE(users.UserList[1].TopicList[1].fEnable);
    users.showTopics(1, topics);
    EXPECT_EQ(topics.cell(2, 2), "c") << "the gap closes when shown again";
}

TEST(BrokerUsers, CheckDataNamesUserAndTopicPosition)
{
    const Catalogue catalogue;
    BrokerUsers users = withUsers({"anna"});
    // A topic with a complete $ID$ placeholder passes. The message names the user, here the
    // unnamed one, and the 1-based topic row.
    users.UserList[0].TopicList = {{true, QStringLiteral("a/$ID$"), QStringLiteral("Read"), {}}};
    EXPECT_EQ(users.checkData(catalogue), QString());

    users.UserList[0].TopicList[0].fAccessType = QStringLiteral(" ");
    EXPECT_EQ(users.checkData(catalogue), QStringLiteral("User :  - Row Number : 1 - Select an Access Type"));

    users.UserList[0].TopicList[0].fAccessType = QStringLiteral("Read");
    // "a/$ID" lacks the closing $, so anna's second topic is reported as an error in the topic.
    users.UserList[1].TopicList = {{true, QStringLiteral("ok"), QStringLiteral("Read"), {}},
                                   {true, QStringLiteral("a/$ID"), QStringLiteral("Read"), {}}};
    EXPECT_EQ(users.checkData(catalogue), QStringLiteral("User : anna - Row Number : 2 - Error in Topic"));

    users.UserList[1].TopicList[1].fEnable = false;
    EXPECT_EQ(users.checkData(catalogue), QString()) << "disabled topics are not checked";
    users.UserList[1].TopicList[1].fEnable = true;
    users.UserList[1].fEnable = false;
    EXPECT_EQ(users.checkData(catalogue), QString()) << "disabled users are not checked";
}

// MQTTBroker.xml's booleans are read as the compilation reads them: "TRUE" in any letter case,
// with nothing around it.
TEST(BrokerUsers, EnableIsTrueOnlyAsWritten)
{
    // The first MQTT_User has no attributes at all and still reads without error.
    pugi::xml_document document;
    ASSERT_TRUE(loadXmlBuffer("<MQTT_Users_Topics><MQTT_Users><MQTT_User><MQTT_Topics>"
                              "<MQTT_Topic Enable=\"true\" Topic=\"a\" AccessType=\"Read\" Mnemonic=\"\"/>"
                              "<MQTT_Topic Enable=\" TRUE\" Topic=\"b\" AccessType=\"Read\" Mnemonic=\"\"/>"
                              "</MQTT_Topics></MQTT_User>"
                              "<MQTT_User Enable=\"TRUE \" UserName=\"u\" Password=\"p\" Mnemonic=\"\"><MQTT_Topics/>"
                              "</MQTT_User></MQTT_Users></MQTT_Users_Topics>",
                              document).ok);
    BrokerUsers users;
    ASSERT_EQ(readBrokerUsers(document, users), QString());
    EXPECT_TRUE(users.UserList[0].TopicList[0].fEnable);
    EXPECT_FALSE(users.UserList[0].TopicList[1].fEnable);
    EXPECT_FALSE(users.UserList[1].fEnable);
}

}  // namespace
}  // namespace lumicor

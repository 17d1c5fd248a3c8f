/*
 * Drives the MQTT broker users window through its widgets and checks both what the grids show and
 * the XML that OK writes back. Each test starts from brokerFile, written before the window opens,
 * so the window loads an anonymous user in users row 1 with one Read topic and anna in row 2 with
 * one Write topic. Refusals are seen through the fake message boxes, and a refused save is proven
 * by the file on disk still equalling brokerFile byte for byte.
 */
#include "MqttWindowFixture.h"
#include "ui/mqtt/BrokerWindow.h"

#include <QComboBox>

namespace lumicor {
namespace {

// Two enabled users, the first with an empty name, which the window labels Anonymous; the save
// test expects this exact text back apart from the edited topics, so attribute order and the
// trailing version comment are part of what is checked.
const QByteArray brokerFile =
    "<MQTT_Users_Topics><MQTT_Users>"
    "<MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"TRUE\" Topic=\"public/#\" AccessType=\"Read\" Mnemonic=\"\"/>"
    "</MQTT_Topics></MQTT_User>"
    "<MQTT_User Enable=\"TRUE\" UserName=\"anna\" Password=\"pw\" Mnemonic=\"\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"TRUE\" Topic=\"plant/a\" AccessType=\"Write\" Mnemonic=\"\"/>"
    "</MQTT_Topics></MQTT_User>"
    "</MQTT_Users></MQTT_Users_Topics><!--SW_VERSION = 1.000-->";

struct BrokerWindowTest : testing::MqttWindowFixture {
    BrokerWindowTest() : window(context)
    {
        // The file must exist before open because the window reads it when shown; the empty-row
        // test relies on this by hiding, rewriting and reopening.
        testing::writeFile(context.state.files.mqttBroker, brokerFile);
        open(window);
    }
    // Closed before it goes: its grids read the window's tables while they hide.
    ~BrokerWindowTest() override { window.hide(); }
    void selectUserRow(int row)
    {
        // Clicks column 2, the name column, rather than column 1, where a click on the topics grid
        // toggles Enable.
        testing::clickCell(*window.ACG_Users, {row, 2});
    }
    // Read back as raw bytes so tests compare the saved XML exactly.
    QByteArray savedFile() const { return testing::readFile(context.state.files.mqttBroker); }

    TFMQTT_Broker window;
};

TEST_F(BrokerWindowTest, EditTopicsOfAUserAndSave)
{
    EXPECT_EQ(window.LTopics_User->text(), "User Name : Anonymous");
    selectUserRow(2);
    EXPECT_EQ(window.EUserName->text(), "anna");
    EXPECT_EQ(window.EPassword->text(), "pw");
    EXPECT_EQ(window.LTopics_User->text(), "User Name : anna");
    RuleTableView& topics = *window.ACG_UserTopics;
    EXPECT_EQ(topics.table().cell(1, 2), "plant/a");

    // Row 2 is the empty row after anna's only topic, so typing there adds a second topic.
    testing::typeInCell(topics, {2, 2}, QStringLiteral("plant/$ID$"));
    topics.setCurrentCell({2, 3});
    // Opening the editor on the access column creates a QComboBox inside the view, which findChild
    // then reaches; Enter commits the chosen item.
    topics.edit(topics.currentIndex());
    auto* access = topics.findChild<QComboBox*>();
    ASSERT_NE(access, nullptr);
    access->setCurrentIndex(access->findText(QStringLiteral("ReadWrite")));
    testing::pressEnterIn(access);
    testing::clickCell(topics, {1, 1});  // disable the first topic

    // Changing users keeps the edits of the topics table.
    selectUserRow(1);
    // Row 1 still reads public/#, so anna's edits did not leak into the anonymous user's list.
    EXPECT_EQ(topics.table().cell(1, 2), "public/#");
    selectUserRow(2);
    EXPECT_EQ(topics.table().cell(2, 3), "ReadWrite");

    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_FALSE(window.isVisible());
    // The disabled topic is written with Enable FALSE and the new topic follows it in row order;
    // the anonymous user's entry is untouched.
    QByteArray expected = brokerFile;
    expected.replace("<MQTT_Topic Enable=\"TRUE\" Topic=\"plant/a\" AccessType=\"Write\" Mnemonic=\"\"/>",
                     "<MQTT_Topic Enable=\"FALSE\" Topic=\"plant/a\" AccessType=\"Write\" Mnemonic=\"\"/>"
                     "<MQTT_Topic Enable=\"TRUE\" Topic=\"plant/$ID$\" AccessType=\"ReadWrite\" Mnemonic=\"\"/>");
    EXPECT_EQ(savedFile(), expected);
}

TEST_F(BrokerWindowTest, UserButtonsApplyTheirChecks)
{
    window.EUserName->setText(QStringLiteral("anna"));
    window.EPassword->setText(QStringLiteral("x"));
    QTest::mouseClick(window.Btn_User_Add, Qt::LeftButton);
    // anna already exists, and the later count of 3 shows this add added nothing.
    EXPECT_EQ(boxes.lastText(), context.text(1442));

    // The password x typed above is still in EPassword; the grid shows bob, so the spaces are
    // trimmed before storing.
    window.EUserName->setText(QStringLiteral(" bob "));
    QTest::mouseClick(window.Btn_User_Add, Qt::LeftButton);
    ASSERT_EQ(window.users().UserList.size(), 3u);
    EXPECT_EQ(window.ACG_Users->table().cell(3, 2), "bob");
    EXPECT_EQ(window.LTopics_User->text(), "User Name : bob") << "the new user is selected";

    selectUserRow(1);
    // With the anonymous user selected, Delete and Modify only show their messages; the count
    // still being 3 before the next delete shows nothing was removed.
    QTest::mouseClick(window.Btn_User_Delete, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), context.text(1447));
    QTest::mouseClick(window.Btn_User_Modify, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), context.text(1446));

    selectUserRow(2);
    QTest::mouseClick(window.Btn_User_Delete, Qt::LeftButton);  // answered Yes
    // UserList counts from 0 while grid rows count from 1, so deleting anna at index 1 moves bob
    // from index 2 to 1.
    ASSERT_EQ(window.users().UserList.size(), 2u);
    EXPECT_EQ(window.users().UserList[1].fUserName, "bob");
}

TEST_F(BrokerWindowTest, DeleteRowWorksOnStoredTopics)
{
    RuleTableView& topics = *window.ACG_UserTopics;
    // Only row 1 holds a stored topic, so deleting at row 3 is refused with text 1453.
    topics.setCurrentCell({3, 2});
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1453));

    testing::typeInCell(topics, {2, 2}, QStringLiteral("second"));
    // After the Yes answer row 1 is removed, so second moves up to row 1 and row 2 is left empty.
    topics.setCurrentCell({1, 2});
    boxes.answerNext(MessageAnswer::Yes);
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1452));
    EXPECT_EQ(topics.table().cell(1, 2), "second");
    EXPECT_EQ(topics.table().cell(2, 2), "");
}

// The anonymous user's topics in a file of its own.
QByteArray anonymousTopicsFile(const QStringList& topics)
{
    // Each topic is put into its attribute as UTF-8 unchanged, so callers pass topics with nothing
    // XML would need escaped; every topic is enabled Read.
    QByteArray file = "<MQTT_Users_Topics><MQTT_Users>"
                      "<MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\"><MQTT_Topics>";
    for (const QString& topic : topics)
        file += "<MQTT_Topic Enable=\"TRUE\" Topic=\"" + topic.toUtf8() + "\" AccessType=\"Read\" Mnemonic=\"\"/>";
    // The same closing and version comment as brokerFile, so a save can be compared with this
    // output byte for byte.
    return file + "</MQTT_Topics></MQTT_User></MQTT_Users></MQTT_Users_Topics><!--SW_VERSION = 1.000-->";
}

TEST_F(BrokerWindowTest, DeleteRowDeletesTheSelectedRowAfterAnEmptyRow)
{
    // Hidden so that open shows the window again and reloads the rewritten file.
    window.hide();
    testing::writeFile(context.state.files.mqttBroker,
                       anonymousTopicsFile({"plant/temp", "plant/$alarm$", "zz/one", "a/4", "a/5"}));
    open(window);
    RuleTableView& topics = *window.ACG_UserTopics;
    testing::clickCell(topics, {3, 2});
    // Inserting at row 3 pushes zz/one to row 4, a/4 to 5 and a/5 to 6.
    window.rowButtons->Btn_InsRow->click();
    testing::clickCell(topics, {4, 2});
    ASSERT_EQ(topics.table().cell(4, 2), "zz/one");
    boxes.answerNext(MessageAnswer::Yes);
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1452));
    // The Yes delete at row 4 moves a/4 up from row 5.
    EXPECT_EQ(topics.table().cell(4, 2), "a/4");

    testing::clickCell(topics, {3, 2});  // the empty row between topics closes the gap
    window.rowButtons->Btn_DelRow->click();
    // Once the gap closes the topics fill rows 1 to 4, so row 5 has no topic at or below it.
    testing::clickCell(topics, {5, 2});
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1453)) << "no topic from row 5 down";

    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // Four topics in their order, with no entry for the removed empty row.
    EXPECT_EQ(savedFile(), anonymousTopicsFile({"plant/temp", "plant/$alarm$", "a/4", "a/5"}));
}

TEST_F(BrokerWindowTest, ValidationNamesTheRowTheUserSees)
{
    RuleTableView& topics = *window.ACG_UserTopics;
    testing::clickCell(topics, {1, 2});
    // Inserting at row 1 pushes public/# to row 2, so the topic typed below sits in grid row 3
    // though it is only the second topic, and the message must give 3.
    window.rowButtons->Btn_InsRow->click();
    testing::typeInCell(topics, {3, 2}, QStringLiteral("public/$x"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // The anonymous user's empty name leaves nothing after User :, hence the double space; a $
    // without its closing $ is refused while plant/$ID$ above is accepted.
    EXPECT_EQ(boxes.lastText(), QStringLiteral("User :  - Row Number : 3 - Error in Topic"));
    EXPECT_EQ(savedFile(), brokerFile);
}

// A fault in the topics of a user other than the one shown selects that user and the topic's cell.
TEST_F(BrokerWindowTest, AFaultInAnotherUsersTopicsSelectsThatUserAndCell)
{
    selectUserRow(2);
    // The bad topic is made in anna's row 2, then the anonymous user is shown, so OK must find it
    // in a user not on screen.
    testing::typeInCell(*window.ACG_UserTopics, {2, 2}, QStringLiteral("plant/$x"));
    selectUserRow(1);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("User : anna - Row Number : 2 - Error in Topic"));
    // Users row 2 is anna: the topic grid switches to her list with the bad cell current and
    // focused.
    EXPECT_EQ(window.ACG_Users->currentRow(), 2);
    EXPECT_EQ(window.LTopics_User->text(), "User Name : anna");
    EXPECT_EQ(window.ACG_UserTopics->currentCell(), (CellPosition{2, BtTopic}));
    EXPECT_TRUE(window.ACG_UserTopics->hasFocus());
    EXPECT_EQ(savedFile(), brokerFile);
}

TEST_F(BrokerWindowTest, DeleteUserAsksFirst)
{
    selectUserRow(2);
    // No must leave the user and the topics grid as they were.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(window.Btn_User_Delete, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Do you want to delete the user anna and all its topics?"));
    ASSERT_EQ(window.users().UserList.size(), 2u);
    EXPECT_EQ(window.ACG_UserTopics->table().cell(1, 2), "plant/a") << "No keeps the user and its topics";

    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(window.Btn_User_Delete, Qt::LeftButton);
    EXPECT_EQ(window.users().UserList.size(), 1u);
}

TEST_F(BrokerWindowTest, TablesGrowWithTheWindow)
{
    // The window opens at its minimum size, 1150 by 560.
    EXPECT_EQ(window.size(), QSize(1150, 560));
    EXPECT_EQ(window.minimumSize(), QSize(1150, 560));
    const QSize users = window.ACG_Users->size();
    const QSize topics = window.ACG_UserTopics->size();
    window.resize(1400, 900);
    // Lets the layout apply the resize before sizes are read.
    QCoreApplication::processEvents();
    EXPECT_GT(window.ACG_UserTopics->height(), topics.height() + 100);
    EXPECT_GT(window.ACG_Users->height(), users.height());
    // Growing 250 wide and 340 high widens the topics grid by exactly 250 while both grids gain
    // height.
    EXPECT_EQ(window.ACG_UserTopics->width(), topics.width() + 250);
    EXPECT_GE(window.Btn_OK->geometry().bottom(), 850) << "the buttons stay at the bottom";
}

TEST_F(BrokerWindowTest, ValidationFailureKeepsWindowAndFile)
{
    // Replaces the anonymous user's only topic, in grid row 1.
    testing::typeInCell(*window.ACG_UserTopics, {1, 2}, QStringLiteral("public/$x"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("User :  - Row Number : 1 - Error in Topic"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(savedFile(), brokerFile);
}

TEST_F(BrokerWindowTest, UnreadableFileIsReportedAndKeptAsBackup)
{
    window.hide();
    QByteArray broken = brokerFile;
    // Only anna carries Password, so this drops it, with its trailing space, from the second
    // MQTT_User.
    broken.replace("Password=\"pw\" ", "");
    testing::writeFile(context.state.files.mqttBroker, broken);
    open(window);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("MQTTBroker.xml")));
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("MQTT_User 2 has no attribute Password")));
    // The anonymous user before it was still read and is shown.
    EXPECT_EQ(window.ACG_UserTopics->table().cell(1, 2), "public/#") << "what could be read is shown";

    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    // The .bak holds the unreadable bytes as they were, so saving what could be read does not lose
    // the original.
    EXPECT_EQ(testing::readFile(context.state.files.mqttBroker + ".bak"), broken);
}

}  // namespace
}  // namespace lumicor

/*
 * Drives the set-topic window, which edits publish and subscribe rules on two pages and saves them
 * to the set-topic file, with topic choices taken from the broker file. The fixture writes both
 * files before opening and hands the window its own template editor, so tests can reach the dialog
 * the template cell opens. Success is seen as no message, a hidden window and the exact expected
 * XML; refusal as a message, a visible window and an unchanged file.
 */
#include "MqttWindowFixture.h"
#include "support/UiTestHelpers.h"
#include "ui/mqtt/SetTopicWindow.h"
#include "ui/mqtt/TopicTemplateDialog.h"


namespace lumicor {
namespace {

// One publish rule with mnemonic temp, an empty subscribe list and the CR/LF option off.
const QByteArray setTopicFile =
    "<MQTT_Set_Topic><MQTT_Publish>"
    "<row Topic=\"plant/t\" Retained=\"N\" QoS=\"1\" DataType=\"Float\" Dimension=\"4\" Position=\"0\" IPAddress=\"\""
    " FormatHex=\"N\" InputTemplate=\"\" Template=\"$VALUE$\" OnChange=\"Y\" OnCMD=\"N\" OnTimer=\"N\" Time=\"\""
    " Mnemonic=\"temp\"/>"
    "</MQTT_Publish><MQTT_Subscribe/>"
    "<MQTT_Options><Option_Allow_CR_LF>N</Option_Allow_CR_LF></MQTT_Options>"
    "</MQTT_Set_Topic><!--SW_VERSION = 1.000-->";

// cmd/set is Write and plant/t Read; the publish column offers only plant/t and the subscribe
// column only cmd/set, so choices are split by access type.
const QByteArray brokerFile =
    "<MQTT_Users_Topics><MQTT_Users><MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"TRUE\" Topic=\"cmd/set\" AccessType=\"Write\" Mnemonic=\"\"/>"
    "<MQTT_Topic Enable=\"TRUE\" Topic=\"plant/t\" AccessType=\"Read\" Mnemonic=\"\"/>"
    "</MQTT_Topics></MQTT_User></MQTT_Users></MQTT_Users_Topics>";

struct SetTopicWindowTest : testing::MqttWindowFixture {
    SetTopicWindowTest() : window(context), editor(context)
    {
        // Set before open so the template cell uses this editor.
        window.FTopicTemplate = &editor;
        testing::writeFile(context.state.files.mqttSetTopic, setTopicFile);
        testing::writeFile(context.state.files.mqttBroker, brokerFile);
        open(window);
    }
    // Closed before it goes: its grids read the window's tables while they hide.
    ~SetTopicWindowTest() override { window.hide(); }
    QByteArray savedFile() const { return testing::readFile(context.state.files.mqttSetTopic); }

    TFMQTT_Set_Topic window;
    TFTopicTemplate editor;
};

TEST_F(SetTopicWindowTest, AddSubscribeRuleAndSave)
{
    RuleTableView& sub = *window.ACG_Sub;
    EXPECT_EQ(window.PageControl1->currentWidget(), window.TS_MQTT_Publish);
    EXPECT_EQ(window.ACG_Pub->table().cell(1, PubMnemonic), "temp");
    EXPECT_EQ(window.ACG_Pub->table().column(PubTopic).choices, QStringList{"plant/t"});
    EXPECT_EQ(sub.table().column(SubTopic).choices, QStringList{"cmd/set"});
    // View columns count from 0 while table columns count from 1, hence the minus one; Retained
    // shows on publish but not on subscribe.
    EXPECT_TRUE(window.ACG_Pub->isColumnHidden(PubIPAddress - 1));
    EXPECT_FALSE(window.ACG_Pub->isColumnHidden(PubRetained - 1));
    EXPECT_TRUE(sub.isColumnHidden(SubRetained - 1));

    window.PageControl1->setCurrentWidget(window.TS_MQTT_Subscribe);
    testing::chooseInCell(sub, {1, SubTopic}, QStringLiteral("cmd/set"));
    testing::chooseInCell(sub, {1, SubQoS}, QStringLiteral("2"));
    testing::chooseInCell(sub, {1, SubDataType}, QStringLiteral("Int"));
    testing::typeInCell(sub, {1, SubDimension}, QStringLiteral("2"));
    testing::typeInCell(sub, {1, SubPosition}, QStringLiteral("100"));
    // Flips the option from N to Y.
    QTest::mouseClick(window.CB_Allow_CR_LF, Qt::LeftButton);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);

    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_FALSE(window.isVisible());
    QByteArray expected = setTopicFile;
    // The subscribe row carries Port and EthType, which the publish row lacks, and each unset
    // field, Retained included, is written empty.
    expected.replace("<MQTT_Subscribe/>",
                     "<MQTT_Subscribe><row Topic=\"cmd/set\" Retained=\"\" QoS=\"2\" DataType=\"Int\" Dimension=\"2\""
                     " Position=\"100\" IPAddress=\"\" Port=\"\" EthType=\"\" InputTemplate=\"\" FormatHex=\"\""
                     " Template=\"\" Mnemonic=\"\"/></MQTT_Subscribe>")
        .replace("<Option_Allow_CR_LF>N", "<Option_Allow_CR_LF>Y");
    EXPECT_EQ(savedFile(), expected);
}

TEST_F(SetTopicWindowTest, QosMissingIsRefusedOnItsPage)
{
    window.PageControl1->setCurrentWidget(window.TS_MQTT_Subscribe);
    // A topic with no QoS chosen; OK is pressed while the publish page is shown.
    testing::typeInCell(*window.ACG_Sub, {1, SubTopic}, QStringLiteral("cmd/x"));
    window.PageControl1->setCurrentWidget(window.TS_MQTT_Publish);
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error row 1!! [MQTT Subscribe] QoS must be selected"));
    // OK switches to the page holding the refused row.
    EXPECT_EQ(window.PageControl1->currentWidget(), window.TS_MQTT_Subscribe);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(savedFile(), setTopicFile);
}

TEST_F(SetTopicWindowTest, TemplateCellOpensTheEditor)
{
    RuleTableView& pub = *window.ACG_Pub;
    // Scrolled first so the template cell is on screen when its centre is computed for the
    // double-click.
    pub.scrollTo(pub.tableModel()->index(0, PubTemplate - 1));
    QString offered;
    // The handler is registered before the double-click because the editor runs modally and blocks
    // until closed.
    testing::onNextModal([&](QWidget* modal) {
        auto* templ = qobject_cast<TFTopicTemplate*>(modal);
        ASSERT_NE(templ, nullptr);
        offered = templ->RE_TopicTemplate->toPlainText();
        EXPECT_EQ(templ->ASG_Keywords->rowCount(), 1) << "variant 9 lists no keyword";
        templ->RE_TopicTemplate->setPlainText(QStringLiteral("{\"t\":$VALUE$,\n\"d\":\"$DESC$\"}"));
        templ->Btn_OK->click();
    });
    QTest::mouseDClick(pub.viewport(), Qt::LeftButton, {}, testing::cellCentre(pub, {1, PubTemplate}));
    // The editor is offered the cell's current text.
    EXPECT_EQ(offered, "$VALUE$");
    // Text accepted with OK is stored with its newline.
    EXPECT_EQ(pub.table().cell(1, PubTemplate), QStringLiteral("{\"t\":$VALUE$,\n\"d\":\"$DESC$\"}"));

    testing::onNextModal([](QWidget* modal) {
        static_cast<TFTopicTemplate*>(modal)->RE_TopicTemplate->setPlainText(QStringLiteral("changed"));
        static_cast<TFTopicTemplate*>(modal)->Btn_Cancel->click();
    });
    QTest::mouseDClick(pub.viewport(), Qt::LeftButton, {}, testing::cellCentre(pub, {1, PubTemplate}));
    // Cancel leaves the cell as it was.
    EXPECT_EQ(pub.table().cell(1, PubTemplate), QStringLiteral("{\"t\":$VALUE$,\n\"d\":\"$DESC$\"}"));
}

TEST_F(SetTopicWindowTest, RowsPasteOnlyIntoTheirOwnTable)
{
    window.ACG_Pub->setCurrentCell({1, 1});
    window.rowButtons->Btn_CopyRow->click();
    window.PageControl1->setCurrentWidget(window.TS_MQTT_Subscribe);
    window.ACG_Sub->setCurrentCell({1, 1});
    window.rowButtons->Btn_PasteRow->click();
    // A publish row pasted into the subscribe table is refused with text 1302.
    EXPECT_EQ(boxes.lastText(), context.text(1302));

    window.PageControl1->setCurrentWidget(window.TS_MQTT_Publish);
    window.ACG_Pub->setCurrentCell({3, 1});
    window.rowButtons->Btn_PasteRow->click();
    EXPECT_EQ(window.ACG_Pub->table().cell(3, PubMnemonic), "temp");

    window.ACG_Pub->setCurrentCell({1, 1});
    boxes.answerNext(MessageAnswer::Yes);
    // Deleting row 1 shifts the rows up: the copy at row 3 moves to 2 and the empty row 2 becomes
    // row 1.
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Are you sure to delete the Row number 1"));
    EXPECT_EQ(window.ACG_Pub->table().cell(2, PubMnemonic), "temp");
    EXPECT_TRUE(window.ACG_Pub->table().rowIsEmpty(1));
}

TEST_F(SetTopicWindowTest, TimerTakesEveryValueItsMessageAllows)
{
    RuleTableView& pub = *window.ACG_Pub;
    // Checks OnTimer, which makes Time required.
    testing::clickCell(pub, {1, PubOnTimer});
    testing::typeInCell(pub, {1, PubTime}, QStringLiteral("1000000001"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // One above the upper bound is refused.
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error row 1!! [MQTT Publish] Time(ms) must be between 1 and 1000000000"));

    testing::typeInCell(pub, {1, PubTime}, QStringLiteral("1000000000"));
    // Cleared so the next check sees only messages from the second OK.
    boxes.shown.clear();
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    // 1000000000 itself is accepted, and only OnTimer and Time differ from the loaded file.
    EXPECT_EQ(savedFile(), QByteArray(setTopicFile).replace("OnTimer=\"N\" Time=\"\"",
                                                            "OnTimer=\"Y\" Time=\"1000000000\""));
}

}  // namespace
}  // namespace lumicor

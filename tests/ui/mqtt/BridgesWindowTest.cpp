/*
 * Tests the MQTT bridges window, which edits a list of bridges in ACG_Bridges and, in
 * ACG_BridgeTopics, the topics of the bridge currently selected, all saved to one XML file. The
 * fixture writes a file with one bridge and one outgoing topic and opens the window; its
 * destructor hides the window before it is destroyed. The tests cover picking a TLS certificate
 * and copying it into the Certificates folder, validation messages and the cell they select, row
 * buttons acting on the topics table, adding and deleting bridges with their topics, and layout
 * growth on resize.
 */
#include "MqttWindowFixture.h"
#include "core/tables/RowFault.h"
#include "ui/mqtt/BridgesWindow.h"

#include <QDir>

namespace lumicor {
namespace {

// One bridge with TLS off and empty certificate fields, holding one OUT topic; a save that changes
// nothing reproduces these bytes exactly, which several tests compare against.
const QByteArray bridgesFile =
    "<MQTT_Bridges_Topics><MQTT_Bridges>"
    "<MQTT_Bridge Address=\"10.0.0.1\" Port=\"1883\" Version=\"MQTTV311\" CleanSession=\"TRUE\" KeepAlive=\"60\""
    " Retain=\"FALSE\" Unsecure=\"FALSE\" RemoteIDClient=\"gw\" User=\"\" Password=\"\" EnTLS=\"FALSE\" CACert=\"\""
    " ClientCert=\"\" PrivateKey=\"\" Mnemonic=\"\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"TRUE\" LocalTopic=\"l/#\" RemoteTopic=\"r/#\" Direction=\"OUT\" QoS=\"QoS0\" Mnemonic=\"\"/>"
    "</MQTT_Topics></MQTT_Bridge>"
    "</MQTT_Bridges></MQTT_Bridges_Topics><!--SW_VERSION = 1.000-->";

struct BridgesWindowTest : testing::MqttWindowFixture {
    // The window is built before the file exists, yet shows its rows, so the rows are read when
    // the window opens rather than when it is built.
    BridgesWindowTest() : window(context)
    {
        testing::writeFile(context.state.files.mqttBridges, bridgesFile);
        open(window);
    }
    // Closed before it goes: its grids read the window's tables while they hide.
    ~BridgesWindowTest() override { window.hide(); }
    QByteArray savedFile() const { return testing::readFile(context.state.files.mqttBridges); }

    // Declared after the base fixture, so it is destroyed before the context it was built from.
    TFMQTT_Bridges window;
};

TEST_F(BridgesWindowTest, TlsCertificateAndTopicsSaved)
{
    RuleTableView& bridges = *window.ACG_Bridges;
    // The Certificates folder already exists once the window is open.
    EXPECT_TRUE(QFileInfo(project.filePath("Certificates")).isDir());
    const QString pem = project.filePath("outside/ca.pem");
    testing::writeFile(pem, "CERT");
    QString startFolder;
    // Replaces the file picker: records the folder it was started in and returns a certificate
    // outside the Certificates folder.
    window.OD_Certificate = [&](const QString& folder) {
        startFolder = folder;
        return pem;
    };
    // While TLS is off, a double-click on the CA cell calls no picker and the cell is not
    // editable.
    QTest::mouseDClick(bridges.viewport(), Qt::LeftButton, {}, testing::cellCentre(bridges, {1, BrCACert}));
    EXPECT_TRUE(startFolder.isEmpty()) << "no picker while TLS is off";
    // Model row 0 is table row 1, and the column is shifted from 1-based to 0-based.
    const QModelIndex caCell = bridges.tableModel()->index(0, BrCACert - 1);
    EXPECT_FALSE(bridges.tableModel()->flags(caCell) & Qt::ItemIsEditable);

    testing::clickCell(bridges, {1, BrTLS});
    EXPECT_TRUE(bridges.tableModel()->flags(caCell) & Qt::ItemIsEditable);
    // Brings the CA cell into view so the double-click lands on it.
    bridges.scrollTo(bridges.tableModel()->index(0, BrCACert - 1));
    QTest::mouseDClick(bridges.viewport(), Qt::LeftButton, {}, testing::cellCentre(bridges, {1, BrCACert}));
    // The picker starts in Certificates, the cell keeps only the file name, and the file is copied
    // into Certificates.
    EXPECT_EQ(startFolder, project.filePath("Certificates"));
    EXPECT_EQ(bridges.table().cell(1, BrCACert), "ca.pem");
    EXPECT_EQ(testing::readFile(project.filePath("Certificates/ca.pem")), "CERT");

    testing::typeInCell(bridges, {1, BrPort}, QStringLiteral("8883"));
    RuleTableView& topics = *window.ACG_BridgeTopics;
    // Topic row 2 is new and only its local topic is filled, so OK fails with text 1869 filled
    // with bridge 1 and row 2.
    testing::typeInCell(topics, {2, 2}, QStringLiteral("in/#"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), formatFields(context.text(1869), {"1", "2"})) << "a new topic needs its remote topic";

    testing::typeInCell(topics, {2, 3}, QStringLiteral("remote/in/#"));
    testing::chooseInCell(topics, {2, 4}, QStringLiteral("IN"));
    testing::chooseInCell(topics, {2, 5}, QStringLiteral("QoS2"));
    // Cleared so the check below sees only messages from this OK.
    boxes.shown.clear();
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    // A successful OK closes the window.
    EXPECT_FALSE(window.isVisible());
    // The new topic is expected after the existing one, with its attributes in the same order and
    // an empty Mnemonic.
    QByteArray expected = bridgesFile;
    expected.replace("Port=\"1883\"", "Port=\"8883\"")
        .replace("EnTLS=\"FALSE\" CACert=\"\"", "EnTLS=\"TRUE\" CACert=\"ca.pem\"")
        .replace("</MQTT_Topics>", "<MQTT_Topic Enable=\"TRUE\" LocalTopic=\"in/#\" RemoteTopic=\"remote/in/#\""
                                   " Direction=\"IN\" QoS=\"QoS2\" Mnemonic=\"\"/></MQTT_Topics>");
    EXPECT_EQ(savedFile().toStdString(), expected.toStdString());
}

TEST_F(BridgesWindowTest, ValidationFailureKeepsWindowAndFile)
{
    // 70000 is above the top of the port range in the message.
    testing::typeInCell(*window.ACG_Bridges, {1, BrPort}, QStringLiteral("70000"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error Bridge 1!! Port must be between 0 and 65535, default port are "
                                               "1883 and 8883 (TLS)"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(savedFile(), bridgesFile);
}

TEST_F(BridgesWindowTest, ABridgeFaultSelectsItsCellInTheList)
{
    testing::typeInCell(*window.ACG_Bridges, {1, BrKeepAlive}, QStringLiteral("-1"));
    // Focus is moved into the topics table so the test can see the fault move it back.
    testing::clickCell(*window.ACG_BridgeTopics, {3, 2});
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.lastText().startsWith(QStringLiteral("Error Bridge 1!! KeepAlive"))) << boxes.lastText().toStdString();
    // The fault selects the bridge's KeepAlive cell and gives the bridges table the focus.
    EXPECT_EQ(window.ACG_Bridges->currentCell(), (CellPosition{1, BrKeepAlive}));
    EXPECT_TRUE(window.ACG_Bridges->hasFocus());
}

TEST_F(BridgesWindowTest, RowButtonsActOnTheTopicsTable)
{
    RuleTableView& topics = *window.ACG_BridgeTopics;
    testing::clickCell(topics, {1, 2});
    window.rowButtons->Btn_CopyRow->click();
    testing::clickCell(topics, {3, 2});
    window.rowButtons->Btn_PasteRow->click();
    // Paste copies every cell of row 1 into row 3.
    EXPECT_EQ(topics.table().rowTexts(3), topics.table().rowTexts(1));
    testing::typeInCell(topics, {3, 2}, QStringLiteral("second/#"));
    testing::clickCell(topics, {1, 2});
    // Inserting at row 1 pushes every topic down one row: row 1 is empty, the original is at row 2
    // and "second/#" at row 4.
    window.rowButtons->Btn_InsRow->click();
    EXPECT_EQ(topics.table().cell(1, 2), "");
    EXPECT_EQ(topics.table().cell(2, 2), "l/#");

    // Rows 1 and 3 are empty now; the selected row is the one deleted, whatever lies above it.
    testing::clickCell(topics, {4, 2});
    window.rowButtons->Btn_DelRow->click();
    // Deleting row 4 shows text 1872, empties row 4 and leaves row 2 intact; a second delete on
    // the now empty row shows text 1873.
    EXPECT_EQ(boxes.lastText(), context.text(1872));
    EXPECT_EQ(topics.table().cell(2, 2), "l/#");
    EXPECT_EQ(topics.table().cell(4, 2), "");
    testing::clickCell(topics, {4, 2});
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1873));

    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // Empty topic rows are not written, so the saved file matches the original.
    EXPECT_EQ(savedFile(), bridgesFile);
}

TEST_F(BridgesWindowTest, ValidationNamesTheTopicRowTheUserSees)
{
    RuleTableView& topics = *window.ACG_BridgeTopics;
    testing::clickCell(topics, {1, 2});
    // The insert moves the existing topic to row 2, so the topic typed at row 3 is the second
    // filled row.
    window.rowButtons->Btn_InsRow->click();
    testing::typeInCell(topics, {3, 2}, QStringLiteral("in/#"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // The message names row 3, the row on screen, not the topic's place among filled rows.
    EXPECT_EQ(boxes.lastText(), formatFields(context.text(1869), {"1", "3"}));
    EXPECT_EQ(savedFile(), bridgesFile);
}

TEST_F(BridgesWindowTest, AddAndDeleteBridges)
{
    RuleTableView& bridges = *window.ACG_Bridges;
    // Adding a bridge appends row 2, selects its Address cell and shows its empty topic list.
    QTest::mouseClick(window.Btn_Bridge_Add, Qt::LeftButton);
    ASSERT_EQ(bridges.table().rowCount(), 2);
    EXPECT_EQ(bridges.currentCell(), (CellPosition{2, BrAddress}));
    EXPECT_EQ(window.ACG_BridgeTopics->table().cell(1, 2), "") << "the new bridge has no topics";
    testing::typeInCell(*window.ACG_BridgeTopics, {1, 2}, QStringLiteral("b/#"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // A topic on a bridge that fails validation stops the save with text 1859 for bridge 2 instead
    // of being left out.
    EXPECT_EQ(boxes.lastText(), formatFields(context.text(1859), {"2"})) << "topics are never dropped silently";

    testing::typeInCell(bridges, {2, BrAddress}, QStringLiteral("10.0.0.2"));
    testing::typeInCell(bridges, {2, BrPort}, QStringLiteral("1883"));
    testing::chooseInCell(bridges, {2, BrVersion}, QStringLiteral("MQTTV50"));
    testing::typeInCell(bridges, {2, BrKeepAlive}, QStringLiteral("30"));
    testing::typeInCell(bridges, {2, BrRemoteIDClient}, QStringLiteral("gw2"));
    testing::typeInCell(*window.ACG_BridgeTopics, {1, 3}, QStringLiteral("r2/#"));
    testing::chooseInCell(*window.ACG_BridgeTopics, {1, 4}, QStringLiteral("IN"));
    testing::chooseInCell(*window.ACG_BridgeTopics, {1, 5}, QStringLiteral("QoS0"));
    // Selecting bridge 1 switches the topics table to bridge 1's topics, while bridge 2's edits
    // are kept.
    testing::clickCell(bridges, {1, BrAddress});
    EXPECT_EQ(window.ACG_BridgeTopics->table().cell(1, 2), "l/#");

    // Answering No keeps both bridges.
    boxes.answerNext(MessageAnswer::No);
    QTest::mouseClick(window.Btn_Bridge_Delete, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Do you want to delete the Bridge 1 and all its topics?"));
    EXPECT_EQ(bridges.table().rowCount(), 2);

    boxes.shown.clear();
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    // Cuts the first bridge element out of the original; 14 is the length of "</MQTT_Bridge>", so
    // its closing tag is included.
    QByteArray second = bridgesFile.mid(bridgesFile.indexOf("<MQTT_Bridge "));
    second = second.left(second.indexOf("</MQTT_Bridge>") + 14);
    QByteArray added = second;
    // The added bridge is expected with CleanSession FALSE, although that cell was never edited.
    added.replace("10.0.0.1", "10.0.0.2").replace("MQTTV311", "MQTTV50").replace("\"60\"", "\"30\"")
        .replace("CleanSession=\"TRUE\"", "CleanSession=\"FALSE\"").replace("\"gw\"", "\"gw2\"")
        .replace("l/#", "b/#").replace("r/#", "r2/#").replace("OUT", "IN");
    QByteArray expected = bridgesFile;
    expected.replace("</MQTT_Bridges>", added + "</MQTT_Bridges>");
    EXPECT_EQ(savedFile().toStdString(), expected.toStdString());

    // The successful OK closed the window, so it is opened again.
    open(window);
    testing::clickCell(bridges, {1, BrAddress});
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(window.Btn_Bridge_Delete, Qt::LeftButton);
    // Deleting bridge 1 with Yes leaves bridge 2 as row 1, with its topics now shown.
    ASSERT_EQ(bridges.table().rowCount(), 1);
    EXPECT_EQ(bridges.table().cell(1, BrAddress), "10.0.0.2");
    EXPECT_EQ(window.ACG_BridgeTopics->table().cell(1, 2), "b/#");
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    // The file is the two-bridge file with the first bridge element removed.
    EXPECT_EQ(savedFile().toStdString(), QByteArray(expected).replace(second, "").toStdString());
}

TEST_F(BridgesWindowTest, TablesGrowWithTheWindow)
{
    EXPECT_EQ(window.minimumSize(), QSize(1150, 560));
    const int topics = window.ACG_BridgeTopics->height();
    window.resize(1300, 900);
    QCoreApplication::processEvents();
    // Of the 340 extra pixels of height, the topics table takes more than 150, and the OK button
    // moves down with the bottom edge.
    EXPECT_GT(window.ACG_BridgeTopics->height(), topics + 150);
    EXPECT_GE(window.Btn_OK->geometry().bottom(), 850);
}

}  // namespace
}  // namespace lumicor

#include "MqttWindowFixture.h"
#include "core/tables/RowFault.h"
#include "ui/mqtt/BridgesWindow.h"

#include <QDir>

namespace lumicor {
namespace {

const QByteArray bridgesFile =
    "<MQTT_Bridges_Topics><MQTT_Bridges>"
    "<MQTT_Bridge Address=\"10.0.0.1\" Port=\"1883\" Version=\"MQTTV311\" CleanSession=\"TRUE\" KeepAlive=\"60\""
    " Retain=\"FALSE\" Unsecure=\"FALSE\" RemoteIDClient=\"gw\" User=\"\" Password=\"\" EnTLS=\"FALSE\" CACert=\"\""
    " ClientCert=\"\" PrivateKey=\"\" Mnemonic=\"\"><MQTT_Topics>"
    "<MQTT_Topic Enable=\"TRUE\" LocalTopic=\"l/#\" RemoteTopic=\"r/#\" Direction=\"OUT\" QoS=\"QoS0\" Mnemonic=\"\"/>"
    "</MQTT_Topics></MQTT_Bridge>"
    "</MQTT_Bridges></MQTT_Bridges_Topics><!--SW_VERSION = 1.000-->";

struct BridgesWindowTest : testing::MqttWindowFixture {
    BridgesWindowTest() : window(context)
    {
        testing::writeFile(context.state.files.mqttBridges, bridgesFile);
        open(window);
    }
    QByteArray savedFile() const { return testing::readFile(context.state.files.mqttBridges); }

    TFMQTT_Bridges window;
};

TEST_F(BridgesWindowTest, TlsCertificateAndTopicsSaved)
{
    RuleTableView& bridges = *window.ACG_Bridges;
    EXPECT_TRUE(QFileInfo(project.filePath("Certificates")).isDir());
    const QString pem = project.filePath("outside/ca.pem");
    testing::writeFile(pem, "CERT");
    QString startFolder;
    window.OD_Certificate = [&](const QString& folder) {
        startFolder = folder;
        return pem;
    };
    QTest::mouseDClick(bridges.viewport(), Qt::LeftButton, {}, testing::cellCentre(bridges, {1, BrCACert}));
    EXPECT_TRUE(startFolder.isEmpty()) << "no picker while TLS is off";
    const QModelIndex caCell = bridges.tableModel()->index(0, BrCACert - 1);
    EXPECT_FALSE(bridges.tableModel()->flags(caCell) & Qt::ItemIsEditable);

    testing::clickCell(bridges, {1, BrTLS});
    EXPECT_TRUE(bridges.tableModel()->flags(caCell) & Qt::ItemIsEditable);
    bridges.scrollTo(bridges.tableModel()->index(0, BrCACert - 1));
    QTest::mouseDClick(bridges.viewport(), Qt::LeftButton, {}, testing::cellCentre(bridges, {1, BrCACert}));
    EXPECT_EQ(startFolder, project.filePath("Certificates"));
    EXPECT_EQ(bridges.table().cell(1, BrCACert), "ca.pem");
    EXPECT_EQ(testing::readFile(project.filePath("Certificates/ca.pem")), "CERT");

    testing::typeInCell(bridges, {1, BrPort}, QStringLiteral("8883"));
    RuleTableView& topics = *window.ACG_BridgeTopics;
    testing::typeInCell(topics, {2, 2}, QStringLiteral("in/#"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), formatFields(context.text(1869), {"1", "2"})) << "a new topic needs its remote topic";

    testing::typeInCell(topics, {2, 3}, QStringLiteral("remote/in/#"));
    testing::chooseInCell(topics, {2, 4}, QStringLiteral("IN"));
    testing::chooseInCell(topics, {2, 5}, QStringLiteral("QoS2"));
    boxes.shown.clear();
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    EXPECT_FALSE(window.isVisible());
    QByteArray expected = bridgesFile;
    expected.replace("Port=\"1883\"", "Port=\"8883\"")
        .replace("EnTLS=\"FALSE\" CACert=\"\"", "EnTLS=\"TRUE\" CACert=\"ca.pem\"")
        .replace("</MQTT_Topics>", "<MQTT_Topic Enable=\"TRUE\" LocalTopic=\"in/#\" RemoteTopic=\"remote/in/#\""
                                   " Direction=\"IN\" QoS=\"QoS2\" Mnemonic=\"\"/></MQTT_Topics>");
    EXPECT_EQ(savedFile().toStdString(), expected.toStdString());
}

TEST_F(BridgesWindowTest, ValidationFailureKeepsWindowAndFile)
{
    testing::typeInCell(*window.ACG_Bridges, {1, BrPort}, QStringLiteral("70000"));
    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error Bridge 1!! Port must be between 0 and 65535, default port are "
                                               "1883 and 8883 (TLS)"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(savedFile(), bridgesFile);
}

TEST_F(BridgesWindowTest, DeleteTopicAndUnusedRowButtons)
{
    RuleTableView& topics = *window.ACG_BridgeTopics;
    topics.setCurrentCell({1, 2});
    window.rowButtons->Btn_CopyRow->click();
    EXPECT_TRUE(context.state.rowClipboard.isEmpty()) << "Copy Row has no action here";
    window.rowButtons->Btn_InsRow->click();
    EXPECT_EQ(topics.table().cell(1, 2), "l/#");

    topics.setCurrentCell({2, 2});
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1873));
    topics.setCurrentCell({1, 2});
    window.rowButtons->Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1872));
    EXPECT_EQ(topics.table().cell(1, 2), "");

    QTest::mouseClick(window.Btn_OK, Qt::LeftButton);
    QByteArray expected = bridgesFile;
    const int start = expected.indexOf("<MQTT_Topics>");
    expected.replace(start, expected.indexOf("</MQTT_Topics>") + 14 - start, "<MQTT_Topics/>");
    EXPECT_EQ(savedFile().toStdString(), expected.toStdString());
}

}  // namespace
}  // namespace lumicor

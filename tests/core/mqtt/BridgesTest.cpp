/*
 * Checks Bridges, a list of MQTT bridges that each hold their own topic list. checkData walks the
 * bridges and their topics and returns the first fault as text naming the bridge and, for topic
 * faults, the topic, both counted from 1. writeBridges and readBridges carry the list into and out
 * of an XML document, leaving out bridges without an address. Table methods move bridges and
 * topics in and out of RuleTables for editing. takeCertificate copies a chosen certificate file
 * into the certificates folder and returns its bare name, or nothing when refused or failed.
 */
#include "core/common/Xml.h"
#include "core/mqtt/Bridges.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// A bridge that passes checkData: address, port, version, keep-alive and client ID filled, no user
// or password, TLS off, and one enabled topic with both topics, a direction and a QoS.
TBridge validBridge()
{
    TBridge bridge;
    bridge.fAddress = QStringLiteral("10.0.0.1");
    bridge.fPort = QStringLiteral("8883");
    bridge.fVersion = QStringLiteral("MQTTV311");
    bridge.fKeepAlive = QStringLiteral("60");
    bridge.fRemoteIDClient = QStringLiteral("gw1");
    bridge.Topics_List = {{true, QStringLiteral("l/#"), QStringLiteral("r/#"), QStringLiteral("OUT"), QStringLiteral("QoS1"), {}}};
    return bridge;
}

// entry is the catalogue entry whose text after "!!" must end the message. 0 means checkData
// returns empty text.
struct BridgeCase {
    const char* name;
    std::function<void(TBridge&)> change;
    int entry;  // 0: passes
};

class BridgesCheck : public ::testing::TestWithParam<BridgeCase> {};

TEST_P(BridgesCheck, FirstFault)
{
    const Catalogue catalogue;
    Bridges bridges;
    // The blank first bridge has no topics, yet the numbering still counts it, so faults of the
    // changed bridge read Bridge 2.
    bridges.Bridge_List = {TBridge{}, validBridge()};  // the first has no address: skipped
    GetParam().change(bridges.Bridge_List[1]);
    const QString message = bridges.checkData(catalogue);
    if (GetParam().entry == 0) {
        EXPECT_EQ(message, QString());
    } else {
        EXPECT_TRUE(message.startsWith(QStringLiteral("Error Bridge 2"))) << message.toStdString();
        // Only the part from "!!" on is compared, since the message puts the bridge number before
        // it.
        EXPECT_EQ(message.mid(message.indexOf(QLatin1String("!!"))),
                  catalogue.text(GetParam().entry).mid(catalogue.text(GetParam().entry).indexOf(QLatin1String("!!"))));
    }
}

// A blank address is a fault once the bridge holds topics. The port must be a number up to 65535.
// With TLS on, a CA certificate alone passes, while any private key fails with one entry; with TLS
// off, the key is not checked. A password needs a user. A disabled topic passes even with every
// field empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, BridgesCheck,
    ::testing::Values(
        BridgeCase{"Valid", [](TBridge&) {}, 0},
        BridgeCase{"AddressBlanks", [](TBridge& b) { b.fAddress = QStringLiteral("  "); }, 1859},
        BridgeCase{"NoAddressButTopics", [](TBridge& b) { b.fAddress.clear(); }, 1859},
        BridgeCase{"PortLast", [](TBridge& b) { b.fPort = QStringLiteral("65535"); }, 0},
        BridgeCase{"PortPastTheLast", [](TBridge& b) { b.fPort = QStringLiteral("65536"); }, 1860},
        BridgeCase{"PortText", [](TBridge& b) { b.fPort = QStringLiteral("x"); }, 1860},
        BridgeCase{"NoVersion", [](TBridge& b) { b.fVersion.clear(); }, 1861},
        BridgeCase{"KeepAliveNegative", [](TBridge& b) { b.fKeepAlive = QStringLiteral("-1"); }, 1862},
        BridgeCase{"NoClientId", [](TBridge& b) { b.fRemoteIDClient = QStringLiteral(" "); }, 1863},
        BridgeCase{"PasswordWithoutUser", [](TBridge& b) { b.fPassword = QStringLiteral("pw"); }, 1864},
        BridgeCase{"TlsCaOnly", [](TBridge& b) { b.fEnTLS = true; b.fCACert = QStringLiteral("ca.pem"); }, 0},
        BridgeCase{"TlsCaAndKey",
                   [](TBridge& b) { b.fEnTLS = true; b.fCACert = QStringLiteral("ca.pem"); b.fPrivateKey = QStringLiteral("k.pem"); },
                   1865},
        BridgeCase{"TlsKeyOnly", [](TBridge& b) { b.fEnTLS = true; b.fPrivateKey = QStringLiteral("k.pem"); }, 1865},
        BridgeCase{"TlsOffKeyOnly", [](TBridge& b) { b.fPrivateKey = QStringLiteral("k.pem"); }, 0},
        BridgeCase{"TopicNoQos", [](TBridge& b) { b.Topics_List[0].fQoS.clear(); }, 1871},
        BridgeCase{"TopicNoLocal", [](TBridge& b) { b.Topics_List[0].fLocalTopic = QStringLiteral(" "); }, 1868},
        BridgeCase{"DisabledTopic", [](TBridge& b) { b.Topics_List[0] = {false, {}, {}, {}, {}, {}}; }, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A default Bridges already has a bridge at index 0. The added topic has no QoS, so the message
// names bridge 1, topic 2.
TEST(BridgesCheckText, TopicMessageNamesBridgeAndTopic)
{
    const Catalogue catalogue;
    Bridges bridges;
    bridges.Bridge_List[0] = validBridge();
    bridges.Bridge_List[0].Topics_List.push_back({true, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("IN"), {}, {}});
    EXPECT_EQ(bridges.checkData(catalogue), QStringLiteral("Error Bridge 1, Topic 2!! QoS cannot be Empty"));
}

// Booleans are written as TRUE or FALSE and empty fields as empty attributes. The second bridge
// has no address, so only one MQTT_Bridge is written and read back.
TEST(BridgesFile, RoundTripAndEmptyAddressesLeftOut)
{
    Bridges bridges;
    bridges.Bridge_List = {validBridge(), TBridge{}};
    bridges.Bridge_List[0].fEnTLS = true;
    bridges.Bridge_List[0].fCACert = QStringLiteral("ca.pem");
    pugi::xml_document written;
    writeBridges(bridges, written);
    const QByteArray text = serializeXml(written, XmlLayout::Compact);
    EXPECT_EQ(text,
              QByteArray("<MQTT_Bridges_Topics><MQTT_Bridges><MQTT_Bridge Address=\"10.0.0.1\" Port=\"8883\" "
                         "Version=\"MQTTV311\" CleanSession=\"FALSE\" KeepAlive=\"60\" Retain=\"FALSE\" Unsecure=\"FALSE\" "
                         "RemoteIDClient=\"gw1\" User=\"\" Password=\"\" EnTLS=\"TRUE\" CACert=\"ca.pem\" ClientCert=\"\" "
                         "PrivateKey=\"\" Mnemonic=\"\"><MQTT_Topics><MQTT_Topic Enable=\"TRUE\" LocalTopic=\"l/#\" "
                         "RemoteTopic=\"r/#\" Direction=\"OUT\" QoS=\"QoS1\" Mnemonic=\"\"/></MQTT_Topics></MQTT_Bridge>"
                         "</MQTT_Bridges></MQTT_Bridges_Topics><!--SW_VERSION = 1.000-->"));
    pugi::xml_document document;
    ASSERT_TRUE(loadXmlBuffer(text, document).ok);
    Bridges read;
    EXPECT_EQ(readBridges(document, read), QString());
    ASSERT_EQ(read.Bridge_List.size(), 1u);
    EXPECT_TRUE(read.Bridge_List[0].fEnTLS);
    EXPECT_EQ(read.Bridge_List[0].Topics_List.size(), 1u);

    // Writing into the same document replaces what it held, leaving an empty MQTT_Bridges element.
    Bridges empty;
    writeBridges(empty, written);
    EXPECT_EQ(serializeXml(written, XmlLayout::Compact),
              QByteArray("<MQTT_Bridges_Topics><MQTT_Bridges/></MQTT_Bridges_Topics><!--SW_VERSION = 1.000-->"));
}

// The reader returns the fault as text naming the element and its 1-based position, and keeps the
// Address it read before the fault.
TEST(BridgesFile, MissingAttributeIsTheReadersError)
{
    pugi::xml_document document;
    ASSERT_TRUE(loadXmlBuffer("<MQTT_Bridges_Topics><MQTT_Bridges><MQTT_Bridge Address=\"a\"/></MQTT_Bridges></MQTT_Bridges_Topics>",
                              document).ok);
    Bridges bridges;
    EXPECT_EQ(readBridges(document, bridges), QStringLiteral("MQTT_Bridge 1 has no attribute Port"));
    EXPECT_EQ(bridges.Bridge_List[0].fAddress, "a");
}

TEST(BridgesTables, TopicsStoredFromRowsWithALocalTopic)
{
    Bridges bridges;
    // showTopics fills the table from bridge 0, and an unused row shows Y in its first column.
    RuleTable topics = Bridges::topicRecord().newTable(Bridges::TopicRows);
    bridges.showTopics(0, topics);
    EXPECT_EQ(topics.cell(1, 1), "Y");
    // Only row 2 has a local topic, so storeTopics keeps one topic, and its N makes that topic
    // disabled.
    topics.setRowTexts(2, {"N", "loc", "rem", "IN", "QoS0", ""});
    bridges.storeTopics(0, topics);
    ASSERT_EQ(bridges.Bridge_List[0].Topics_List.size(), 1u);
    EXPECT_FALSE(bridges.Bridge_List[0].Topics_List[0].fEnable);

    // showBridges sizes a table made with no rows to the bridge list, one row here. storeBridges
    // then copies the ticked TLS box and the edited port back into the bridge.
    RuleTable table = Bridges::bridgeRecord().newTable(0);
    bridges.Bridge_List[0] = validBridge();
    bridges.showBridges(table);
    EXPECT_EQ(table.rowCount(), 1);
    table.setChecked(1, BrTLS, true);
    table.setCell(1, BrPort, QStringLiteral("1883"));
    bridges.storeBridges(table);
    EXPECT_TRUE(bridges.Bridge_List[0].fEnTLS);
    EXPECT_EQ(bridges.Bridge_List[0].fPort, "1883");
}

// Each test gets a Certificates folder and a chosen file outside it holding NEW.
struct CertificateFixture : ::testing::Test {
    CertificateFixture()
    {
        certificates = folder.filePath(QStringLiteral("Certificates"));
        QDir().mkpath(certificates);
        chosen = folder.filePath(QStringLiteral("elsewhere/ca.pem"));
        testing::writeFile(chosen, "NEW");
    }
    QTemporaryDir folder;
    QString certificates;
    QString chosen;
    Catalogue catalogue;
    testing::FakeMessageBoxes boxes;
};

TEST_F(CertificateFixture, CopiesIntoTheFolder)
{
    // The file is copied under its own name, with no message shown.
    EXPECT_EQ(takeCertificate(chosen, certificates, boxes, catalogue), QStringLiteral("ca.pem"));
    EXPECT_EQ(testing::readFile(certificates + "/ca.pem"), "NEW");
    EXPECT_TRUE(boxes.shown.empty());
}

// A file chosen from inside the folder is already in place, so its name comes back with no copy
// and no question.
TEST_F(CertificateFixture, FileAlreadyThereIsNotCopiedNorAsked)
{
    testing::writeFile(certificates + "/ca.pem", "OLD");
    EXPECT_EQ(takeCertificate(certificates + "/ca.pem", certificates, boxes, catalogue), QStringLiteral("ca.pem"));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(testing::readFile(certificates + "/ca.pem"), "OLD");
}

TEST_F(CertificateFixture, SameNameAsksBeforeReplacing)
{
    testing::writeFile(certificates + "/ca.pem", "OLD");
    // The queued answer goes to the question about replacing the same-named file: No keeps OLD and
    // returns nothing, Yes overwrites it with NEW.
    boxes.answerNext(MessageAnswer::No);
    EXPECT_EQ(takeCertificate(chosen, certificates, boxes, catalogue), std::nullopt);
    EXPECT_EQ(boxes.lastText(), catalogue.text(1858));
    EXPECT_EQ(testing::readFile(certificates + "/ca.pem"), "OLD");
    boxes.answerNext(MessageAnswer::Yes);
    EXPECT_EQ(takeCertificate(chosen, certificates, boxes, catalogue), QStringLiteral("ca.pem"));
    EXPECT_EQ(testing::readFile(certificates + "/ca.pem"), "NEW");
}

TEST_F(CertificateFixture, FailedCopyIsReported)
{
    // A plain file stands where the target folder should be, so the copy fails and one error box
    // names the certificate.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    testing::writeFile(blocked, "a file where the folder should be");
    EXPECT_EQ(takeCertificate(chosen, blocked, boxes, catalogue), std::nullopt);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("ca.pem")));
}

}  // namespace
}  // namespace lumicor

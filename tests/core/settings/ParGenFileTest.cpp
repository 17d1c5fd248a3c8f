/*
 * Tests reading and writing ParGen.xml through readParGen and writeParGen, which move values
 * between the file and a ParGenModel built for one variant. When the file does not exist, the
 * model gets the New defaults. When the file exists but has no usable Par_Gen content, it gets the
 * Missing defaults instead. Each element falls back on its own, and values are normalised by kind
 * as they are read. Writing emits the variant's groups in table order, followed by a version
 * comment. Reading a file under another variant keeps only that variant's elements.
 */
#include "core/settings/ParGenFile.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::readFile;
using testing::writeFile;

class ParGenFileTest : public ::testing::Test {
protected:
    // gtest creates a fresh fixture for each test, so every test starts with an empty temporary
    // folder.
    QString path() const { return dir.filePath(QStringLiteral("ParGen.xml")); }
    void writeSettings(const QByteArray& body) { writeFile(path(), body); }
    QTemporaryDir dir;
};

TEST_F(ParGenFileTest, NoFileGivesNewValuesAndAnUnreadableFileGivesMissingValues)
{
    // No file at all gives the New defaults, for example a single interface and "2" for Eth0 IP3.
    const ParGenModel fresh = readParGen(path(), 9);
    EXPECT_EQ(fresh.value(QStringLiteral("Ethernet_Interfaces_Configuration")), QStringLiteral("Single Ethernet Interface"));
    EXPECT_EQ(fresh.value(QStringLiteral("Ethernet_Interfaces_Eth0_IP3")), QStringLiteral("2"));
    EXPECT_EQ(fresh.value(QStringLiteral("Ethernet_Interfaces_Eth1_IP4")), QStringLiteral("207"));
    EXPECT_EQ(fresh.value(QStringLiteral("Eth_Conn_Secondary_DNS3")), QStringLiteral("4"));
    EXPECT_EQ(fresh.value(QStringLiteral("Select_Product_Code")), QStringLiteral("GW52M09-IP-B2"));
    EXPECT_EQ(fresh.value(QStringLiteral("NTP_Server_URL")), QStringLiteral("pool.ntp.org"));

    // An unclosed root, a wrong root and an empty root all give the Missing defaults, which differ
    // from New: separate interfaces, "0" for IP3 and "8" for DNS3. The product code is the same
    // under both.
    for (const QByteArray& body : {QByteArray("<Par_Gen>"), QByteArray("<Other><Ethernet_Interfaces_Eth0_IP3>7"
                                                                       "</Ethernet_Interfaces_Eth0_IP3></Other>"),
                                   QByteArray("<Par_Gen/>")}) {
        writeSettings(body);
        const ParGenModel missing = readParGen(path(), 9);
        EXPECT_EQ(missing.value(QStringLiteral("Ethernet_Interfaces_Configuration")),
                  QStringLiteral("Separate Ethernet Interfaces")) << body.constData();
        EXPECT_EQ(missing.value(QStringLiteral("Ethernet_Interfaces_Eth0_IP3")), QStringLiteral("0"));
        EXPECT_EQ(missing.value(QStringLiteral("Eth_Conn_Secondary_DNS3")), QStringLiteral("8"));
        EXPECT_EQ(missing.value(QStringLiteral("Select_Product_Code")), QStringLiteral("GW52M09-IP-B2"));
        EXPECT_EQ(missing.value(QStringLiteral("BACnet_Ser_Baudrate")), QStringLiteral("3"));
    }
}

TEST_F(ParGenFileTest, EachElementFallsBackAloneAndTheDeclarationBeforeTheRootIsTolerated)
{
    // Any declaration and comment before the root are skipped, and the unknown element is ignored.
    // An element that is present but empty reads as an empty string, not as its default. The
    // absent IP3 still falls back to "0".
    writeSettings("<?xml version=\"1.0\"?><!-- note --><Par_Gen><Ethernet_Interfaces_Eth0_IP4>77"
                  "</Ethernet_Interfaces_Eth0_IP4><Unknown>1</Unknown><MQTT_Broker_Port></MQTT_Broker_Port></Par_Gen>");
    const ParGenModel model = readParGen(path(), 9);
    EXPECT_EQ(model.value(QStringLiteral("Ethernet_Interfaces_Eth0_IP4")), QStringLiteral("77"));
    EXPECT_EQ(model.value(QStringLiteral("Ethernet_Interfaces_Eth0_IP3")), QStringLiteral("0"));
    EXPECT_EQ(model.value(QStringLiteral("MQTT_Broker_Port")), QString());
}

TEST_F(ParGenFileTest, FlagsChoicesAndIndexesAreReadAsTheirControlsTakeThem)
{
    struct Case {
        const char* element;
        const char* written;
        const char* read;
    };
    // Flags read as "1" only for an exact "1", so " 1" and "yes" read as "0". Choices and product
    // codes match without regard to case and come back in their stored spelling; unknown ones fall
    // back. Indexes outside their range (0..5 for baudrate, 0..2 for parity) fall back to their
    // default. Eth_Conn_DHCP_WiFi reads "0" even when "1" was written. Text keeps its spaces and
    // case.
    const Case cases[] = {
        {"Ethernet_Interfaces_Eth0_En_DHCP", "1", "1"},
        {"Ethernet_Interfaces_Eth0_En_DHCP", " 1", "0"},
        {"Ethernet_Interfaces_Eth0_En_DHCP", "yes", "0"},
        {"Ethernet_Interfaces_Configuration", "single ETHERNET interface", "Single Ethernet Interface"},
        {"Ethernet_Interfaces_Configuration", "Two", "Separate Ethernet Interfaces"},
        {"Select_Product_Code", "gw52m09-mstp-n5t-b2", "GW52M09-MSTP-N5T-B2"},
        {"Select_Product_Code", "GW52M07-B2", "GW52M09-IP-B2"},
        {"BACnet_Ser_Baudrate", "5", "5"},
        {"BACnet_Ser_Baudrate", "fast", "3"},
        {"BACnet_Ser_Baudrate", "6", "3"},
        {"BACnet_Ser_Baudrate", "-1", "3"},
        {"BACnet_Ser_Parity", "2", "2"},
        {"BACnet_Ser_Parity", "3", "0"},
        {"BACnet_Ser_Parity", "", "0"},
        {"Eth_Conn_DHCP_WiFi", "1", "0"},
        {"BACnet_NAME_STA", " Mixed Case ", " Mixed Case "},
    };
    for (const Case& c : cases) {
        writeSettings(QByteArray("<Par_Gen><") + c.element + ">" + c.written + "</" + c.element + "></Par_Gen>");
        EXPECT_EQ(readParGen(path(), 9).value(QLatin1String(c.element)), QLatin1String(c.read))
            << c.element << " = '" << c.written << "'";
    }
}

TEST_F(ParGenFileTest, WritesTheVariantGroupsInTableOrderWithTheVersionComment)
{
    // The New defaults for variant 9 must carry that variant's groups only, so Modbus, HTTP/REST
    // and PROFINET must not appear. The order checks below follow the table from one group
    // boundary to the next.
    ASSERT_TRUE(writeParGen(ParGenModel(9, ParGenModel::Defaults::New), path()));
    const QByteArray written = readFile(path());
    EXPECT_TRUE(written.startsWith("<Par_Gen>")) << written.left(40).constData();
    EXPECT_TRUE(written.trimmed().endsWith("</Par_Gen>\n<!--SW_VERSION = 1.000-->"));
    for (const char* present : {"<Select_Product_Code>GW52M09-IP-B2<", "<MQTT_Broker_Port>", "<NTP_Server_URL>",
                                "<GSM_GPRS_PIN", "<VPN_Enable>", "<Eth_Conn_DHCP_WiFi>0<", "<BACnet_Ser_Baudrate>3<",
                                "<Ethernet_Interfaces_Eth1_HostName>"})
        EXPECT_TRUE(written.contains(present)) << present;
    for (const char* absent : {"Modbus_", "HTTP_REST", "PROFINET"})
        EXPECT_FALSE(written.contains(absent)) << absent;
    EXPECT_LT(written.indexOf("Ethernet_Interfaces_Eth1_HostName"), written.indexOf("MQTT_Broker_Port"));
    EXPECT_LT(written.indexOf("MQTT_Broker_Client_Persistence"), written.indexOf("NTP_Server_URL"));
    EXPECT_LT(written.indexOf("Eth_Conn_Secondary_DNS4"), written.indexOf("BACnet_IP1"));
    EXPECT_LT(written.indexOf("BACnet_GAT4"), written.indexOf("BACnet_EN_GAT"));
}

TEST_F(ParGenFileTest, RoundTripKeepsEveryValueOfEveryVariantGroup)
{
    // Every variant group is filled with values that differ from the defaults, so a value that was
    // lost or defaulted would show up as a mismatch.
    for (const int variant : {6, 7, 9, 23, 27, 103, 104, 106, 121, 122}) {
        ParGenModel model(variant, ParGenModel::Defaults::Missing);
        int n = 0;
        for (const ParGenElement* element : model.elements()) {
            const QStringList items = model.items(*element);
            switch (element->kind) {
            case ValueKind::Text:
                // A leading space and a non-ASCII letter check that text keeps its whitespace and
                // encoding. The counter makes each value unique.
                model.setValue(element->name, QStringLiteral(" text %1 é").arg(++n));
                break;
            case ValueKind::Flag:
                model.setValue(element->name, (++n % 2) ? QStringLiteral("1") : QStringLiteral("0"));
                break;
            case ValueKind::Choice:
            case ValueKind::ProductCode:
                // The last item is used so that the value differs from a first-item default. An
                // Index gets the matching position, for example 5 when there are six items.
                model.setValue(element->name, items.value(items.size() - 1));
                break;
            case ValueKind::Index:
                model.setValue(element->name, QString::number(items.size() - 1));
                break;
            // These elements are left as they are, because they always read as off.
            case ValueKind::AlwaysOff:
                break;
            }
        }
        ASSERT_TRUE(writeParGen(model, path())) << variant;
        const ParGenModel back = readParGen(path(), variant);
        for (const ParGenElement* element : model.elements())
            EXPECT_EQ(back.value(element->name), model.value(element->name)) << variant << " " << element->name.toStdString();
    }
}

TEST_F(ParGenFileTest, ASeriesRFileOpenedInASeriesMBuildDropsTheServerElements)
{
    // Variant 106 writes HTTP/REST elements. Read as variant 9, it loses them, keeps the shared
    // BACnet_PORT and gives MQTT_Broker_Port "1883". Writing that model back leaves no trace of
    // HTTP_REST.
    ParGenModel server(106, ParGenModel::Defaults::New);
    server.setValue(QStringLiteral("HTTP_REST_Username"), QStringLiteral("admin"));
    server.setValue(QStringLiteral("BACnet_PORT"), QStringLiteral("47809"));
    ASSERT_TRUE(writeParGen(server, path()));

    const ParGenModel broker = readParGen(path(), 9);
    EXPECT_FALSE(broker.contains(QStringLiteral("HTTP_REST_Username")));
    EXPECT_EQ(broker.value(QStringLiteral("MQTT_Broker_Port")), QStringLiteral("1883"));
    EXPECT_EQ(broker.value(QStringLiteral("BACnet_PORT")), QStringLiteral("47809"));
    ASSERT_TRUE(writeParGen(broker, path()));
    EXPECT_FALSE(readFile(path()).contains("HTTP_REST"));
}

}  // namespace
}  // namespace lumicor

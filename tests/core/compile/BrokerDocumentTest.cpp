/*
 * Tests that compiling a project writes mqttBroker.json from the ParGen.xml settings, the
 * MQTTBroker.xml users and the MQTT_Bridges.xml bridges, and that bad input stops the whole run.
 * Each test builds a fresh CompileTestProject, writes source files into it and compiles for one
 * product variant. It then checks either the raw output bytes or the output read back as a
 * document without its trailing CRLF. Two tests call bindInterfaceName and Load_Certificate_Text
 * directly instead of going through a compilation.
 */
#include "CompileTestProject.h"

#include "core/compile/BrokerDocument.h"
#include "core/compile/CertificateText.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

// Name of the broker output, which the helpers look up in the project's bin folder.
const QString broker = QStringLiteral("mqttBroker.json");

// The expected output shows how these users are filtered. The user with an empty name supplies the
// anonymous ACL with only its enabled topics, and a lowercase "true" counts as enabled. alice
// becomes the only entry in user_list. bob, whose only topic is disabled, and carol, who is
// disabled, appear nowhere.
const QByteArray usersXml = R"(<MQTT_Users_Topics><MQTT_Users>)"
                            R"(<MQTT_User Enable="TRUE" UserName="" Password="" Mnemonic=""><MQTT_Topics>)"
                            R"(<MQTT_Topic Enable="TRUE" Topic="a/1" AccessType="Read" Mnemonic=""/>)"
                            R"(<MQTT_Topic Enable="FALSE" Topic="a/off" AccessType="Deny" Mnemonic=""/>)"
                            R"(<MQTT_Topic Enable="true" Topic="a/2" AccessType="ReadWrite" Mnemonic=""/>)"
                            R"(</MQTT_Topics></MQTT_User>)"
                            R"(<MQTT_User Enable="TRUE" UserName="alice" Password="pw" Mnemonic=""><MQTT_Topics>)"
                            R"(<MQTT_Topic Enable="TRUE" Topic="w" AccessType="Write" Mnemonic=""/>)"
                            R"(</MQTT_Topics></MQTT_User>)"
                            R"(<MQTT_User Enable="TRUE" UserName="bob" Password="pw" Mnemonic=""><MQTT_Topics>)"
                            R"(<MQTT_Topic Enable="FALSE" Topic="b" AccessType="Read" Mnemonic=""/>)"
                            R"(</MQTT_Topics></MQTT_User>)"
                            R"(<MQTT_User Enable="FALSE" UserName="carol" Password="pw" Mnemonic=""><MQTT_Topics>)"
                            R"(<MQTT_Topic Enable="TRUE" Topic="c" AccessType="Read" Mnemonic=""/>)"
                            R"(</MQTT_Topics></MQTT_User>)"
                            R"(</MQTT_Users></MQTT_Users_Topics><!--SW_VERSION = 1.000-->)";

// Splices the attribute text and topic rows in verbatim, so callers must pass well-formed XML
// fragments.
QByteArray bridgeXml(const char* attributes, const char* topics)
{
    return QByteArray("<MQTT_Bridge ") + attributes + "><MQTT_Topics>" + topics + "</MQTT_Topics></MQTT_Bridge>";
}

// Wraps the bridge elements in the two root elements the compiler reads.
QByteArray bridgesXml(const QByteArray& bridges)
{
    return "<MQTT_Bridges_Topics><MQTT_Bridges>" + bridges + "</MQTT_Bridges></MQTT_Bridges_Topics>";
}

// This bridge has TLS off. Its expected JSON has empty bridge_cafile, bridge_certfile and
// bridge_keyfile even though CACert, ClientCert and PrivateKey are filled in.
const char* const plainBridge =
    R"(Address="10.0.0.9" Port="8883" Version="MQTTV311" CleanSession="TRUE" KeepAlive="60" Retain="FALSE" )"
    R"(Unsecure="FALSE" RemoteIDClient="gw" User="ru" Password="rp" EnTLS="FALSE" CACert="ca.pem" )"
    R"(ClientCert="inline" PrivateKey="key.pem" Mnemonic="")";

TEST(BrokerDocument, NoProjectFilesGivesTheEmptyBroker)
{
    // With no source files, variant 9 still writes the default broker: port 1883, a null
    // bind_interface, 10000 hours, empty lists, and a CRLF after the closing brace.
    CompileTestProject project;
    ASSERT_TRUE(project.compile(9).ok());
    EXPECT_EQ(project.output(broker),
              QByteArray(R"({"listeners":[{"port":1883,"bind_interface":null,"cert_file":"","key_file":"",)"
                         R"("client_ca_file":"","anonymous_user_acl":{"topic_list":[]},"user_list":[]}],)"
                         R"("persistent_client_expiration_hours":10000,"bridges":[]})"
                         "\r\n"));
}

TEST(BrokerDocument, UsersBridgesAndSettings)
{
    CompileTestProject project;
    // "01883" is expected to come out as port 1883 and "Ethernet 1" as "eth1".
    project.writeParGen({{"MQTT_Broker_Port", QStringLiteral("01883")},
                         {"MQTT_Broker_Associated_Interface", QStringLiteral("Ethernet 1")},
                         {"MQTT_Broker_Client_Persistence", QStringLiteral("24")}});
    project.write(QStringLiteral("MQTTBroker.xml"), usersXml);
    // This certificate is used only by the TLS bridge. The expected JSON shows its CRLF line ends
    // as escaped \n sequences and its slashes escaped as \/.
    project.write(QStringLiteral("Certificates/ca.pem"), "-----BEGIN/X-----\r\nAB/C\r\n");
    const char* const enabledTopic =
        R"(<MQTT_Topic Enable="TRUE" LocalTopic="l/" RemoteTopic="r/" Direction="OUT" QoS="QoS2" Mnemonic="m"/>)";
    // The second bridge has only a disabled topic and is missing from the expected output. The
    // third uses odd case and padding (" true ", "qos1", " true"), which are expected to read as
    // true and QoS 1. For its ClientCert, "inline" names no file and is copied as typed.
    project.write(QStringLiteral("MQTT_Bridges.xml"),
                  bridgesXml(bridgeXml(plainBridge, enabledTopic)
                             + bridgeXml(plainBridge, R"(<MQTT_Topic Enable="FALSE" LocalTopic="" RemoteTopic="" Direction="IN" QoS="QoS0" Mnemonic=""/>)")
                             + bridgeXml(R"(Address="b2" Port="1883" Version="MQTTV50" CleanSession="false" KeepAlive="30" )"
                                         R"(Retain=" true " Unsecure="TRUE" RemoteIDClient="" User="" Password="" EnTLS="TRUE" )"
                                         R"(CACert="ca.pem" ClientCert="inline" PrivateKey="" Mnemonic="")",
                                         R"(<MQTT_Topic Enable=" true" LocalTopic="x" RemoteTopic="y" Direction="BOTH" QoS="qos1" Mnemonic=""/>)")));
    ASSERT_TRUE(project.compile(0).ok());
    // document() drops the trailing CRLF, so this compares only the JSON text. Each topic's
    // Local/RemoteTopic is expected as local_prefix/remote_prefix, with "topic" left empty.
    EXPECT_EQ(project.document(broker),
              QStringLiteral(
                  R"({"listeners":[{"port":1883,"bind_interface":"eth1","cert_file":"","key_file":"","client_ca_file":"",)"
                  R"("anonymous_user_acl":{"topic_list":[{"permission":"read","topic":"a\/1"},{"permission":"readwrite","topic":"a\/2"}]},)"
                  R"("user_list":[{"username":"alice","password":"pw","acl":{"topic_list":[{"permission":"write","topic":"w"}]}}]}],)"
                  R"("persistent_client_expiration_hours":24,"bridges":[)"
                  R"({"address":"10.0.0.9","port":8883,"bridge_protocol_version":"mqttv311","cleansession":true,)"
                  R"("keepalive_interval":60,"remote_clientid":"gw","remote_username":"ru","remote_password":"rp",)"
                  R"("bridge_outgoing_retain":false,"bridge_insecure":false,"bridge_cafile":"","bridge_certfile":"",)"
                  R"("bridge_keyfile":"","topic_list":[{"description":"m","topic":"","direction":"out","qos":"2",)"
                  R"("local_prefix":"l\/","remote_prefix":"r\/"}]},)"
                  R"({"address":"b2","port":1883,"bridge_protocol_version":"mqttv50","cleansession":false,)"
                  R"("keepalive_interval":30,"remote_clientid":"","remote_username":"","remote_password":"",)"
                  R"("bridge_outgoing_retain":true,"bridge_insecure":true,"bridge_cafile":"-----BEGIN\/X-----\\nAB\/C\\n",)"
                  R"("bridge_certfile":"inline","bridge_keyfile":"","topic_list":[{"description":"","topic":"",)"
                  R"("direction":"both","qos":"1","local_prefix":"x","remote_prefix":"y"}]}]})"));
}

TEST(BrokerDocument, ListenerCertificatesComeFromTheCertificatesFolder)
{
    CompileTestProject project;
    // The certificate's LF line ends are expected as escaped \n in cert_file. The key name matches
    // no file, so it passes through unchanged.
    project.write(QStringLiteral("Certificates/server.pem"), "line1\nline2\n");
    project.writeParGen({{"MQTT_Broker_Client_Certificate", QStringLiteral("server.pem")},
                         {"MQTT_Broker_Client_Key", QStringLiteral("typed key")}});
    ASSERT_TRUE(project.compile(0).ok());
    EXPECT_TRUE(project.document(broker).contains(
        QStringLiteral(R"("cert_file":"line1\\nline2\\n","key_file":"typed key","client_ca_file":"")")));
}

TEST(BrokerDocument, BindInterfaceNames)
{
    // Matching ignores case and surrounding spaces, and only interfaces 0 and 1 map to a name.
    // "All", an empty choice, "Ethernet 2" and "eth 0" all give an empty name.
    const struct {
        const char* choice;
        const char* name;
    } cases[] = {{"Ethernet 0", "eth0"}, {" ethernet 1 ", "eth1"}, {"ETH0", "eth0"}, {"eth1", "eth1"},
                 {"All", ""},            {"", ""},                {"Ethernet 2", ""}, {"eth 0", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(bindInterfaceName(QString::fromLatin1(c.choice)), QString::fromLatin1(c.name)) << c.choice;
}

TEST(BrokerDocument, CertificateTextIsLookedUpOnlyByPlainFileName)
{
    CompileTestProject project;
    // secret.txt really exists one level above Certificates. The first check proves that a name
    // with a path part is returned as text rather than read.
    project.write(QStringLiteral("secret.txt"), "not for the device");
    EXPECT_EQ(Load_Certificate_Text(project.folder(), QStringLiteral("../secret.txt")), QStringLiteral("../secret.txt"));
    // A value that is not a certificate file name comes back as text, with CRLF turned into a
    // literal backslash-n.
    EXPECT_EQ(Load_Certificate_Text(project.folder(), QStringLiteral("a\r\nb")), QStringLiteral("a\\nb"));
    EXPECT_EQ(Load_Certificate_Text(project.folder(), QString()), QString());
}

// Each case runs in a fresh project. Only the start of the message is compared, because the text
// after "could not be read: " comes from the XML parser.
TEST(BrokerDocument, FailuresStopTheRunWithTheBrokerError)
{
    const struct {
        const char* file;
        QByteArray content;
        const char* message;
    } cases[] = {
        {"MQTTBroker.xml", "<MQTT_Users_Topics><MQTT_Users>", "Error in MQTT Broker JSon\nMQTTBroker.xml could not be read: "},
        {"MQTTBroker.xml", "<Other/>", "Error in MQTT Broker JSon\nMQTTBroker.xml: the element MQTT_Users_Topics is missing"},
        {"MQTTBroker.xml",
         R"(<MQTT_Users_Topics><MQTT_Users><MQTT_User><MQTT_Topics/></MQTT_User><MQTT_User Enable="TRUE" UserName="x"><MQTT_Topics/></MQTT_User></MQTT_Users></MQTT_Users_Topics>)",
         "Error in MQTT Broker JSon\nMQTTBroker.xml, list MQTT_Users, row 2: the attribute Password is missing"},
        {"MQTT_Bridges.xml",
         bridgesXml(bridgeXml(R"(Address="a" Port="18a3" Version="MQTTV311" CleanSession="TRUE" KeepAlive="60" Retain="FALSE" )"
                              R"(Unsecure="FALSE" RemoteIDClient="" User="" Password="" EnTLS="FALSE" CACert="" ClientCert="" PrivateKey="")",
                              R"(<MQTT_Topic Enable="TRUE" LocalTopic="l" RemoteTopic="r" Direction="IN" QoS="QoS0" Mnemonic=""/>)")),
         "Error in MQTT Broker JSon\nMQTT_Bridges.xml, list MQTT_Bridges, row 1, attribute Port: \"18a3\" is not a number"},
        {"ParGen.xml", parGenXml({{"MQTT_Broker_Port", QString()}}),
         "Error in MQTT Broker JSon\nParGen.xml, element MQTT_Broker_Port: \"\" is not a number"},
    };
    for (const auto& c : cases) {
        CompileTestProject project;
        project.write(QString::fromLatin1(c.file), c.content);
        // Variant 9 writes the most outputs, so an empty bin folder afterwards shows that nothing
        // at all was written.
        const CompileResult result = project.compile(9);
        EXPECT_EQ(result.outcome, CompileResult::Outcome::Failure) << c.message;
        EXPECT_TRUE(result.message.startsWith(QString::fromLatin1(c.message))) << result.message.toStdString();
        EXPECT_TRUE(project.outputs().isEmpty()) << c.message << ": a failed run writes nothing";
    }
}

}  // namespace
}  // namespace lumicor::testing

/*
 * Tests that compiling writes mqttClientConverter.json: a fixed client_settings block followed by
 * publish and subscribe rules read from MQTT_Set_Topic.xml. They also cover Get_Data_Type_Code's
 * mapping and the exact error messages for bad rule files. Each test uses a fresh
 * CompileTestProject and compares the output without its trailing CRLF.
 */
#include "CompileTestProject.h"

#include "core/compile/ClientDocument.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

const QString client = QStringLiteral("mqttClientConverter.json");

// The client_settings block the tests expect unchanged whatever the rule rows hold. Each test
// appends the rule lists and closing brackets to it.
const QString settingsPrefix = QStringLiteral(
    R"({"clients":[{"client_settings":{"broker_address":"","client_id":"","username":"","password":"",)"
    R"("keepalive_seconds":30,"clean_session":false,"will":{"topic_name":"test","payload":"test payload",)"
    R"("retained":false,"qos":0},"tls":{"server_certificate":"","client_certificate":"","client_key":"",)"
    R"("client_key_password":""}},)");

// Builds a complete rules file from raw row fragments, including the MQTT_Options element.
QByteArray rulesXml(const QByteArray& publishRows, const QByteArray& subscribeRows)
{
    return "<MQTT_Set_Topic><MQTT_Publish>" + publishRows + "</MQTT_Publish><MQTT_Subscribe>" + subscribeRows
           + "</MQTT_Subscribe><MQTT_Options><Option_Allow_CR_LF>N</Option_Allow_CR_LF></MQTT_Options></MQTT_Set_Topic>";
}

TEST(ClientDocument, NoRulesFileGivesEmptyRuleLists)
{
    CompileTestProject project;
    ASSERT_TRUE(project.compile(0).ok());
    // Converts to Latin-1 and appends CRLF so the raw output bytes are compared, line end
    // included.
    EXPECT_EQ(project.output(client), (settingsPrefix + QStringLiteral(R"("publish_rules":[],"subscribe_rules":[]}]})")).toLatin1() + "\r\n");
}

TEST(ClientDocument, PublishAndSubscribeRules)
{
    CompileTestProject project;
    // The first publish row sets every attribute. The second leaves most out, and the expected
    // output shows the defaults: data_type 0, size 4, position 0 and template "$VALUE$". The
    // &quot; entities decode to quotes that the JSON escapes again.
    project.write(QStringLiteral("MQTT_Set_Topic.xml"),
                  rulesXml(R"(<row Topic="t/1" Retained="y" QoS="1" DataType="Float" Dimension="4" Position="10" )"
                           R"(IPAddress="" FormatHex="N" InputTemplate="" Template="{&quot;v&quot;:$VALUE$}" OnChange="Y" )"
                           R"(OnCMD="N" OnTimer="Y" Time="1000" Mnemonic="m"/>)"
                           R"(<row Topic="t/2" Retained="N" QoS="0" OnTimer="N" Time="500" Mnemonic=""/>)",
                           R"(<row Topic="s/1" Retained="" QoS="2" DataType="SInt" Dimension="2" Position="7" Template="x/y" Mnemonic=""/>)"
                           R"(<row Topic="s/2" Retained="" QoS=" 02" DataType="Int" Mnemonic=""/>)"));
    ASSERT_TRUE(project.compile(0).ok());
    EXPECT_EQ(project.document(client),
              settingsPrefix
                  + QStringLiteral(
                      R"("publish_rules":[)"
                      R"({"topic":"t\/1","retained":true,"qos":1,"data_type":2,"size":4,"position":10,)"
                      R"("template_string":"{\"v\":$VALUE$}","send_on_change":true,"send_on_command":false,"send_on_timer":1000},)"
                      R"({"topic":"t\/2","retained":false,"qos":0,"data_type":0,"size":4,"position":0,)"
                      R"("template_string":"$VALUE$","send_on_change":false,"send_on_command":false,"send_on_timer":0}],)"
                      R"("subscribe_rules":[)"
                      R"({"topic":"s\/1","qos":2,"data_type":1,"size":2,"position":7,"template_string":"x\/y"},)"
                      R"({"topic":"s\/2","qos":2,"data_type":0,"size":4,"position":0,"template_string":"$VALUE$"}]}]})"));
}

TEST(ClientDocument, DataTypeCodes)
{
    const struct {
        const char* text;
        const char* code;
    } cases[] = {{"Int", "0"}, {"SInt", "1"}, {"float", "2"}, {"String", "3"}, {"BINARY", "4"},
                 {"Hex", "5"}, {"Base64", "6"}, {"", "0"},     {" SInt", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(Get_Data_Type_Code(QString::fromLatin1(c.text)), QString::fromLatin1(c.code)) << c.text;
}

TEST(ClientDocument, UnreadableRulesStopTheRunWithTheClientError)
{
    const struct {
        QByteArray content;
        const char* message;
    } cases[] = {
        {rulesXml(R"(<row Topic="a" Retained="N" QoS="" Mnemonic=""/>)", ""),
         "Error in MQTT Client JSon\nMQTT_Set_Topic.xml, list MQTT_Publish, row 1, attribute QoS: \"\" is not a number"},
        {rulesXml("", R"(<row Topic="a" QoS="0" Position="x" Mnemonic=""/><row Topic="b" QoS="0" Position="1k" Mnemonic=""/>)"),
         "Error in MQTT Client JSon\nMQTT_Set_Topic.xml, list MQTT_Subscribe, row 1, attribute Position: \"x\" is not a number"},
        {rulesXml(R"(<row Topic="a" QoS="0" Mnemonic=""/>)", ""),
         "Error in MQTT Client JSon\nMQTT_Set_Topic.xml, list MQTT_Publish, row 1: the attribute Retained is missing"},
        {"<MQTT_Set_Topic><MQTT_Publish/></MQTT_Set_Topic>",
         "Error in MQTT Client JSon\nMQTT_Set_Topic.xml: the element MQTT_Subscribe is missing"},
    };
    for (const auto& c : cases) {
        CompileTestProject project;
        project.write(QStringLiteral("MQTT_Set_Topic.xml"), c.content);
        const CompileResult result = project.compile(9);
        EXPECT_EQ(result.message, QString::fromLatin1(c.message));
        // A bad rules file stops the run before any output, including files unrelated to the
        // client, is written.
        EXPECT_TRUE(project.outputs().isEmpty()) << "a failed run writes nothing";
    }
}

}  // namespace
}  // namespace lumicor::testing

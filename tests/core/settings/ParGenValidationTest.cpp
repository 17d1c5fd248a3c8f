/*
 * Checks Controllo_Dati, which validates a ParGenModel and returns the catalogue text of the first
 * rule that fails, or an empty string when every rule passes. Each case builds a model from a
 * variant's new-configuration defaults, applies a list of element edits through setValue, and
 * compares the returned message with the catalogue entry it names. Further tests pin the exact
 * wording of messages that carry a limit or an octet name, and how settingNumber reads decimal
 * text.
 */
#include "core/settings/ParGenValidation.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace lumicor {
namespace {

using Edits = std::vector<std::pair<const char*, const char*>>;

struct Case {
    // Variant number handed to ParGenModel; groups such as PROFINET or Modbus TCP slave are
    // reached only through the variants their cases use.
    int variant;
    Edits edits;  // applied to a new configuration's values, which pass
    int entry;    // the expected message's entry; -1: every rule passes
};


// Builds the model from New defaults, so an empty edit list passes, as the {9, {}, -1} and {0, {},
// -1} cases confirm. Edits are applied in list order, so when an element appears twice the last
// value set is the one checked.
QString firstFailure(int variant, const Edits& edits, const Catalogue& catalogue)
{
    ParGenModel model(variant, ParGenModel::Defaults::New);
    // Element names are Latin-1 literals and values are decoded as UTF-8 before being set.
    for (const auto& [element, value] : edits)
        model.setValue(QLatin1String(element), QString::fromUtf8(value));
    return Controllo_Dati(model, catalogue);
}

TEST(ParGenValidation, ReportsTheFirstFailingRuleOfEachGroup)
{
    const Edits separate = {{"Ethernet_Interfaces_Configuration", "Separate Ethernet Interfaces"}};
    // Takes base by value and appends more after it, so the named lists stay unchanged and the
    // appended edits land last, overriding the same element: with(protection,
    // {{"HTTP_REST_Username", "  "}}) sets "u" and then "  ".
    auto with = [](Edits base, const Edits& more) {
        base.insert(base.end(), more.begin(), more.end());
        return base;
    };
    // Eth0 address and gateway with the gateway enabled; with static addressing this fails on
    // entry 766, with DHCP on it passes, and with DHCP on plus a blank host name it fails on 505
    // instead, so the host name is checked under DHCP and a single space counts as blank.
    const Edits wrongSubnet = {{"Ethernet_Interfaces_Eth0_IP3", "0"},   {"Ethernet_Interfaces_Eth0_IP4", "10"},
                               {"Ethernet_Interfaces_Eth0_En_GAT", "1"}, {"Ethernet_Interfaces_Eth0_GAT3", "1"},
                               {"Ethernet_Interfaces_Eth0_GAT4", "1"}};
    // With this product code the BACnet_Ser_* fields are checked and BACnet_PORT 10001 passes;
    // without it BACnet_PORT 10001 fails on 858 and BACnet_Ser_Network 0 passes, so the code
    // decides which BACnet group applies.
    const Edits mstp = {{"Select_Product_Code", "GW52M09-MSTP-B2"}};
    // Turns protection on with both fields filled, so each case blanks exactly one field to reach
    // its own message; a blank username with protection off passes.
    const Edits protection = {{"HTTP_REST_En_User_Pass", "1"}, {"HTTP_REST_Username", "u"}, {"HTTP_REST_Password", "p"}};
    // Custom certificate on with both files named, so each case can empty one of them to reach 844
    // or 845.
    const Edits customTls = {{"HTTP_REST_Use_Custom_Cert", "1"}, {"HTTP_REST_TLS_Certificate", "c.pem"},
                             {"HTTP_REST_TLS_Key", "k.pem"}};
    // Only the first failure is reported: the case with Eth0 IP1 "x" and MQTT port -5 breaks two
    // rules and expects the Ethernet message, the earlier of the two.
    const Case cases[] = {
        // Ethernet 0 and 1, every variant
        {9, {}, -1},
        {0, {}, -1},
        {9, wrongSubnet, 766},
        {9, with(wrongSubnet, {{"Ethernet_Interfaces_Eth0_En_DHCP", "1"}, {"Ethernet_Interfaces_Eth0_HostName", " "}}), 505},
        {9, with(wrongSubnet, {{"Ethernet_Interfaces_Eth0_En_DHCP", "1"}}), -1},
        {9, {{"Ethernet_Interfaces_Eth0_IP2", ""}}, 490},
        {9, {{"Ethernet_Interfaces_Eth0_IP1", "1 2"}}, 489},
        {9, {{"Ethernet_Interfaces_Eth0_IP1", "+"}}, 489},
        {9, {{"Ethernet_Interfaces_Eth0_IP1", "x"}, {"MQTT_Broker_Port", "-5"}}, 489},
        {9, {{"Ethernet_Interfaces_Eth0_SM4", "256"}}, 496},
        {9, {{"Ethernet_Interfaces_Eth0_En_DNS", "1"}, {"Ethernet_Interfaces_Eth0_DNS4", "256"}}, 504},
        {9, {{"Ethernet_Interfaces_Eth1_IP1", "300"}}, -1},
        {9, with(separate, {{"Ethernet_Interfaces_Eth1_SM4", "300"}}), 513},
        {9, with(separate, {{"Ethernet_Interfaces_Eth1_En_DHCP", "1"}, {"Ethernet_Interfaces_Eth1_HostName", ""}}), 522},
        {9, with(separate, {{"Ethernet_Interfaces_Eth1_En_GAT", "1"}, {"Ethernet_Interfaces_Eth1_GAT3", "9"}}), 767},
        {9, with(separate, {{"Ethernet_Interfaces_Eth1_En_DNS", "1"}, {"Ethernet_Interfaces_Eth1_DNS1", "-1"}}), 518},
        // MQTT broker, series M
        {9, {{"MQTT_Broker_Port", "65536"}}, 523},
        {9, {{"MQTT_Broker_CA_Certificate", "ca.pem"}}, 765},
        {9, {{"MQTT_Broker_Client_Certificate", "c.pem"}}, 765},
        {9, {{"MQTT_Broker_Client_Certificate", "c.pem"}, {"MQTT_Broker_Client_Key", "k.pem"}}, -1},
        {9, {{"MQTT_Broker_Client_Certificate", "c.pem"}, {"MQTT_Broker_Client_Key", "k.pem"},
             {"MQTT_Broker_CA_Certificate", "ca.pem"}}, -1},
        {9, {{"MQTT_Broker_Client_Persistence", "2000000001"}}, 524},
        // HTTP/REST server, series R
        {106, with(protection, {{"HTTP_REST_Username", "  "}}), 842},
        {106, with(protection, {{"HTTP_REST_Password", ""}}), 843},
        {106, {{"HTTP_REST_Username", ""}}, -1},
        {106, with(customTls, {{"HTTP_REST_TLS_Certificate", ""}}), 844},
        {106, with(customTls, {{"HTTP_REST_TLS_Key", ""}}), 845},
        {127, with(protection, {{"HTTP_REST_Password", ""}}), 843},
        // Modbus TCP master
        {6, {{"Modbus_TCP_Master_SM4", "300"}}, 818},
        {6, {{"Modbus_TCP_Master_EN_GAT", "1"}, {"Modbus_TCP_Master_GAT1", "a"}}, 819},
        {103, {{"Modbus_TCP_Master_TimeOut", "100001"}}, 823},
        {6, {{"Modbus_TCP_Master_Cyclic", "10001"}}, 824},
        // Modbus TCP slave
        {7, {{"Modbus_TCP_Slave_IP1", "256"}}, 546},
        {7, {{"Modbus_TCP_Slave_IP3", "2"}, {"Modbus_TCP_Slave_IP4", "206"}}, 768},
        {7, {{"Modbus_TCP_Slave_IP1", "255"}, {"Modbus_TCP_Slave_IP2", "255"}, {"Modbus_TCP_Slave_IP3", "255"},
             {"Modbus_TCP_Slave_IP4", "255"}}, 768},
        {7, {{"Modbus_TCP_Slave_SM2", "x"}}, 551},
        {104, {{"Modbus_TCP_Slave_Port", "10000"}}, 558},
        // BACnet slave: MS/TP and BACnet/IP
        {9, with(mstp, {{"BACnet_Ser_NAME_STA", "dev_1"}}), 861},
        {9, with(mstp, {{"BACnet_Ser_NAME_STA", ""}}), -1},
        {9, with(mstp, {{"BACnet_Ser_ID", "128"}}), 862},
        {9, with(mstp, {{"BACnet_Ser_Max_Master", "0"}}), 863},
        {9, with(mstp, {{"BACnet_Ser_Max_Info_Frames", "101"}}), 864},
        {9, with(mstp, {{"BACnet_Ser_DEV_IDE", "4194304"}}), 865},
        {9, with(mstp, {{"BACnet_Ser_Network", "65535"}}), 866},
        {106, with(mstp, {{"Select_Product_Code", "GW52R16-MSTP-B2"}, {"BACnet_Ser_Network", "0"}}), 866},
        {9, with(mstp, {{"BACnet_PORT", "10001"}}), -1},
        {9, {{"BACnet_SM4", "300"}}, 853},
        {9, {{"BACnet_EN_GAT", "1"}, {"BACnet_GAT2", ""}}, 855},
        {9, {{"BACnet_PORT", "10001"}}, 858},
        {9, {{"BACnet_PORT", "65536"}}, 858},
        {9, {{"BACnet_NAME_STA", "dev-1"}}, 859},
        {9, {{"BACnet_DEV_IDE", "4194304"}}, 860},
        {9, {{"BACnet_Ser_Network", "0"}}, -1},
        // PROFINET device
        {23, {{"PROFINET_IP4", "x"}}, 752},
        {23, {{"PROFINET_PORT", "0"}, {"PROFINET_ENABLE_DIAGNOSTIC", "1"}, {"PROFINET_DIAGNOSTIC_ADDRESS", "-4"}}, -1},
        // PROFINET master
        {27, {{"PROFINET_Master_EN_GAT", "1"}, {"PROFINET_Master_GAT4", "256"}}, 787},
        {27, {{"PROFINET_Master_NAME_STA", " "}}, 788},
        {121, {{"PROFINET_Master_NAME_STA", "Dev"}}, 789},
        {27, {{"PROFINET_Master_NAME_STA", "dev-1.line2"}}, -1},
    };
    const Catalogue catalogue;
    for (const Case& c : cases) {
        // A negative entry means every rule passes, and the expected result is then an empty
        // QString.
        const QString expected = c.entry < 0 ? QString() : catalogue.text(c.entry);
        const QString message = firstFailure(c.variant, c.edits, catalogue);
        // Many cases share a variant, so the failure output also names the first edited element
        // and the message actually returned.
        EXPECT_EQ(message, expected) << "variant " << c.variant << ", first edit "
                                     << (c.edits.empty() ? "none" : c.edits.front().first) << ": "
                                     << message.toStdString();
    }
}

// The limit 1438 is written into the message text; 1439 and -1 sit just outside 0 to 1438, one on
// each side, on two different variants.
TEST(ParGenValidation, ProfinetByteCountsAreFormattedWithTheLimit)
{
    const Catalogue catalogue;
    EXPECT_EQ(firstFailure(23, {{"PROFINET_NB_OUT", "1439"}}, catalogue),
              QStringLiteral("Error PROFINET!! Number Bytes Output must be between 0 and 1438"));
    EXPECT_EQ(firstFailure(122, {{"PROFINET_NB_IN", "-1"}}, catalogue),
              QStringLiteral("Error PROFINET!! Number Bytes Input must be between 0 and 1438"));
}

// Octet messages name the group, the field kind and the octet number: SM4 of the Modbus TCP master
// reads "SUBNET Mask 4", and an empty Eth0 IP2 reads "(Ethernet 0) IP Address 2".
TEST(ParGenValidation, OctetMessagesNameTheGroupAndTheOctet)
{
    const Catalogue catalogue;
    EXPECT_EQ(firstFailure(6, {{"Modbus_TCP_Master_SM4", "300"}}, catalogue),
              QStringLiteral("Error Modbus TCP Master!! SUBNET Mask 4 must be between 0 and 255"));
    EXPECT_EQ(firstFailure(9, {{"Ethernet_Interfaces_Eth0_IP2", ""}}, catalogue),
              QStringLiteral("Error Ethernet Interfaces!! (Ethernet 0) IP Address 2 must be between 0 and 255"));
}

TEST(ParGenValidation, DecimalReading)
{
    // Outer spaces are trimmed and one optional sign is allowed. Everything else gives -1: empty
    // or blank text, inner spaces, trailing letters, a lone sign, a hex prefix and a value too
    // large. A -1 result therefore looks the same as the text "-1".
    const std::pair<const char*, int> cases[] = {
        {"12", 12}, {"0", 0}, {"-7", -7}, {"+8", 8}, {" 42 ", 42}, {"", -1}, {"  ", -1}, {"1 2", -1},
        {"12a", -1}, {"-", -1}, {"+", -1}, {"0x10", -1}, {"99999999999", -1},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(settingNumber(QLatin1String(text)), value) << "'" << text << "'";
}

}  // namespace
}  // namespace lumicor

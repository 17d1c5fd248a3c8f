/*
 * Builds the single static table of ParGen.xml elements. Each entry holds the element's file name,
 * the control that shows it, its group, how its text is read back, and defaults for a file that
 * lacks it and for a new file. TableBuilder appends elements in file order and tags each with the
 * group set by the latest startGroup call. Helper functions expand repeated blocks such as the two
 * Ethernet interfaces and the field-protocol endpoints. groupAppliesTo decides per variant which
 * groups count, and lookups go through the table, which is built once on first use.
 */
#include "core/settings/ParGenElements.h"

#include "core/app/ProductVariant.h"
#include "core/common/NetworkDefaults.h"

#include <array>

namespace lumicor {
namespace {

using Octets = std::array<const char*, 4>;

// Octet texts of an address, which are split across its four elements, first octet first.
const Octets defaultMask = {"255", "255", "255", "0"};
const Octets publicDns = {"8", "8", "8", "8"};
const Octets fieldAddress = {"192", "168", "0", "5"};
const Octets fieldGateway = {"192", "168", "0", "1"};

// These are the lists a Choice element's text is matched against; a choice without explicit
// defaults takes the first item.
const QStringList interfaceConfigurations = {SeparateInterfaces, SingleInterface};
const QStringList ethernetPorts = {QStringLiteral("Ethernet 0"), QStringLiteral("Ethernet 1")};
const QStringList networkModes = {QStringLiteral("All"), QStringLiteral("4G Only")};

// Describes the elements group by group, in the order they are written.
class TableBuilder {
public:
    // Sets the group of every element added until the next call; the first group needs no call,
    // since group_ starts at ProductAndEthernet.
    void startGroup(SettingsGroup group) { group_ = group; }

    // The one-value overload below passes the same text for both missing and fresh, empty by
    // default.
    void text(const QByteArray& name, const QByteArray& control, const QString& missing, const QString& fresh)
    {
        add(name, control, ValueKind::Text, missing, fresh, {});
    }
    void text(const QByteArray& name, const QByteArray& control, const QString& value = {})
    {
        text(name, control, value, value);
    }
    // Flags start unchecked both when the element is absent and in a new file.
    void flag(const QByteArray& name, const QByteArray& control)
    {
        add(name, control, ValueKind::Flag, QStringLiteral("0"), QStringLiteral("0"), {});
    }
    void choice(const QByteArray& name, const QByteArray& control, const QStringList& items, const QString& missing,
                const QString& fresh)
    {
        add(name, control, ValueKind::Choice, missing, fresh, items);
    }
    // Both defaults become the first item, e.g. "Ethernet 0" for the Internet-interface choice.
    void choice(const QByteArray& name, const QByteArray& control, const QStringList& items)
    {
        choice(name, control, items, items.first(), items.first());
    }
    // defaultIndex is the decimal index text, not the item: "3" in the BACnet baud-rate list
    // stands for "57600".
    void index(const QByteArray& name, const QByteArray& control, const QStringList& items, const char* defaultIndex)
    {
        add(name, control, ValueKind::Index, QLatin1String(defaultIndex), QLatin1String(defaultIndex), items);
    }
    // Used for kinds with their own reading rule (ProductCode, AlwaysOff); no item list is stored.
    void special(const QByteArray& name, const QByteArray& control, ValueKind kind, const QString& value)
    {
        add(name, control, kind, value, value, {});
    }
    // Four octet elements name1..name4 shown by control1..control4.
    void octets(const QByteArray& name, const QByteArray& control, const Octets& missing, const Octets& fresh)
    {
        // Expands "Ethernet_Interfaces_Eth0_IP" with "E_Ethernet_Eth0_IP" into
        // Ethernet_Interfaces_Eth0_IP1..IP4, shown by E_Ethernet_Eth0_IP1..IP4. Each is a Text
        // element with its own octet defaults.
        for (size_t n = 0; n < 4; ++n) {
            const QString suffix = QString::number(n + 1);
            elements.push_back({QLatin1String(name) + suffix, QLatin1String(control) + suffix, group_, ValueKind::Text,
                                QLatin1String(missing[n]), QLatin1String(fresh[n]), {}});
        }
    }
    void octets(const QByteArray& name, const QByteArray& control, const Octets& value)
    {
        octets(name, control, value, value);
    }

    // Public so that buildTable can move the finished list out.
    std::vector<ParGenElement> elements;

private:
    void add(const QByteArray& name, const QByteArray& control, ValueKind kind, const QString& missing,
             const QString& fresh, const QStringList& items)
    {
        elements.push_back({QLatin1String(name), QLatin1String(control), group_, kind, missing, fresh, items});
    }

    SettingsGroup group_ = SettingsGroup::ProductAndEthernet;
};

// Element names use the prefix "Ethernet_Interfaces_<eth>_", while controls use "Ethernet_<eth>_"
// behind "E_" for edits and "CB_" for boxes. So Eth0's DHCP flag is
// Ethernet_Interfaces_Eth0_En_DHCP, shown by CB_Ethernet_Eth0_Enable_DHCP.
void addEthernetInterface(TableBuilder& t, const char* eth, const Octets& missingIp, const Octets& freshIp)
{
    const QByteArray element = QByteArray("Ethernet_Interfaces_") + eth + "_";
    const QByteArray control = QByteArray("Ethernet_") + eth + "_";
    // The lambdas capture the two prefixes by reference and are used only within this call.
    auto name = [&](const char* field) { return element + field; };
    auto edit = [&](const char* field) { return "E_" + control + field; };
    auto box = [&](const char* field) { return "CB_" + control + field; };
    t.flag(name("En_DHCP"), box("Enable_DHCP"));
    t.octets(name("IP"), edit("IP"), missingIp, freshIp);
    t.octets(name("SM"), edit("SM"), defaultMask);
    t.octets(name("GAT"), edit("GAT"), {"192", "168", "0", "1"}, {"192", "168", "2", "1"});
    t.flag(name("En_GAT"), box("En_GAT"));
    t.octets(name("DNS"), edit("DNS"), publicDns);
    t.flag(name("En_DNS"), box("En_DNS"));
    // The host name defaults to "Host_" plus the interface, e.g. "Host_Eth1", in both cases.
    const QString hostName = QStringLiteral("Host_") + QLatin1String(eth);
    t.text(name("HostName"), edit("HostName"), hostName);
}

// Address, mask, gateway and gateway flag of a field-protocol endpoint.
void addEndpointAddress(TableBuilder& t, const char* element, const char* edit, const char* gatewayBox,
                        const Octets& address)
{
    // element and edit are prefixes that get IP, SM, GAT and EN_GAT appended; gatewayBox is used
    // whole.
    const QByteArray name(element);
    const QByteArray control(edit);
    t.octets(name + "IP", control + "IP", address);
    t.octets(name + "SM", control + "SM", defaultMask);
    t.octets(name + "GAT", control + "GAT", fieldGateway);
    t.flag(name + "EN_GAT", gatewayBox);
}

// The call order below is the order in which elements are written, so moving a call moves the
// element in the file.
std::vector<ParGenElement> buildTable()
{
    TableBuilder t;
    t.startGroup(SettingsGroup::ProductAndEthernet);
    // Starts as an empty text in both cases.
    t.special("Select_Product_Code", "CB_ProductCode", ValueKind::ProductCode, {});
    // A file that lacks this element reads as separate interfaces, while a new configuration
    // starts with a single interface.
    t.choice("Ethernet_Interfaces_Configuration", "CB_Ethernet_Interfaces_Conf", interfaceConfigurations,
             SeparateInterfaces, SingleInterface);
    t.choice("Ethernet_Interfaces_Internet", "CB_Ethernet_Internet_Interface", ethernetPorts);
    // Missing defaults lie in 192.168.0.x (.10 and .11 for the two interfaces), new-file defaults
    // in 192.168.2.x (.206 and .207).
    addEthernetInterface(t, "Eth0", {"192", "168", "0", "10"}, {"192", "168", "2", "206"});
    addEthernetInterface(t, "Eth1", {"192", "168", "0", "11"}, {"192", "168", "2", "207"});

    t.startGroup(SettingsGroup::MqttBroker);
    t.text("MQTT_Broker_Port", "E_MQTT_Broker_Port", QStringLiteral("1883"));
    t.choice("MQTT_Broker_Associated_Interface", "CB_MQTT_Broker_Interface",
             {QStringLiteral("All"), QStringLiteral("Ethernet 0"), QStringLiteral("Ethernet 1")});
    t.text("MQTT_Broker_Client_Certificate", "E_MQTT_Broker_Client_Cert");
    t.text("MQTT_Broker_Client_Key", "E_MQTT_Broker_Client_Cert_Key");
    t.text("MQTT_Broker_CA_Certificate", "E_MQTT_Broker_CA_Cert");
    t.text("MQTT_Broker_Client_Persistence", "E_MQTT_Broker_Client_Persistence", QStringLiteral("10000"));

    t.startGroup(SettingsGroup::HttpRest);
    t.flag("HTTP_REST_En_User_Pass", "CB_HTTPREST_Enable_User_Pass");
    t.text("HTTP_REST_Username", "E_HTTPREST_User");
    t.text("HTTP_REST_Password", "E_HTTPREST_Pass");
    t.choice("HTTP_REST_Protocol", "CB_HTTPREST_Prot", {QStringLiteral("HTTPS"), QStringLiteral("HTTP + HTTPS")});
    t.flag("HTTP_REST_Use_Custom_Cert", "CB_HTTPREST_En_Custom_TLS");
    t.text("HTTP_REST_TLS_Certificate", "RE_HTTPREST_TLS_Cert");
    t.text("HTTP_REST_TLS_Key", "RE_HTTPREST_TLS_Key");

    t.startGroup(SettingsGroup::Connectivity);
    t.text("NTP_Server_URL", "E_NTP_Server_URL", QString::fromLatin1(DefaultNtpServer));
    t.flag("GSM_GPRS_ENABLE_PHYSICAL_SIM", "CB_GSM_GPRS_En_Physical_SIM");
    t.text("GSM_GPRS_PIN", "E_GSM_GPRS_PIN");
    t.text("GSM_GPRS_APN", "E_GSM_GPRS_APN");
    t.text("GSM_GPRS_USERNAME", "E_GSM_GPRS_UserName");
    t.text("GSM_GPRS_PASSWORD", "E_GSM_GPRS_Password");
    t.choice("GSM_GPRS_NETWORK_MODE", "CB_GSM_GPRS_NetWork_Mode", networkModes);
    t.flag("GSM_GPRS_ENABLE_E_SIM", "CB_GSM_GPRS_En_E_SIM");
    t.text("GSM_GPRS_E_SIM_PIN", "E_GSM_GPRS_PIN_eSIM");
    t.text("GSM_GPRS_E_SIM_APN", "E_GSM_GPRS_APN_eSIM");
    t.text("GSM_GPRS_E_SIM_USERNAME", "E_GSM_GPRS_UserName_eSIM");
    t.text("GSM_GPRS_E_SIM_PASSWORD", "E_GSM_GPRS_Password_eSIM");
    t.choice("GSM_GPRS_E_SIM_NETWORK_MODE", "CB_GSM_GPRS_NetWork_Mode_eSIM", networkModes);
    t.flag("VPN_Enable", "CB_VPN_Enable");
    t.choice("VPN_Associated_Interface", "CB_VPN_Associate_Interface", ethernetPorts);
    t.text("Eth_Conn_Device_Name", "E_EthConn_Device_Name");
    t.flag("Eth_Conn_DHCP_Cable", "CB_EthConn_En_DHCP_Cable");
    // readParGen skips AlwaysOff elements, so this value comes only from this default.
    t.special("Eth_Conn_DHCP_WiFi", "CB_EthConn_En_DHCP_WiFi", ValueKind::AlwaysOff, QStringLiteral("0"));
    t.flag("Eth_Conn_Enable_DNS", "CB_EthConn_Enable_DNS");
    t.octets("Eth_Conn_Primary_DNS", "E_EthConn_Pri_DNS_IP", publicDns);
    t.octets("Eth_Conn_Secondary_DNS", "E_EthConn_Sec_DNS_IP", publicDns, {"8", "8", "4", "4"});

    t.startGroup(SettingsGroup::ModbusTcpMaster);
    addEndpointAddress(t, "Modbus_TCP_Master_", "E_ModbusTCPMaster_", "CB_ModbusTCPMaster_En_GAT", fieldAddress);
    t.text("Modbus_TCP_Master_TimeOut", "E_ModbusTCPMaster_TimeOut", QStringLiteral("1000"));
    t.text("Modbus_TCP_Master_Cyclic", "E_ModbusTCPMaster_CyclicDelay", QStringLiteral("100"));

    t.startGroup(SettingsGroup::ModbusTcpSlave);
    addEndpointAddress(t, "Modbus_TCP_Slave_", "E_ModbusTCPSlave_", "CB_ModbusTCPSlave_En_GAT", fieldAddress);
    t.text("Modbus_TCP_Slave_Port", "E_ModbusTCPSlave_Port", QStringLiteral("502"));
    t.flag("Modbus_TCP_Slave_Read_Input_Register", "CB_ModbusTCPSlave_ReadInput");

    t.startGroup(SettingsGroup::BacnetSlave);
    addEndpointAddress(t, "BACnet_", "E_BACnet_IP_Slave_", "CB_BACnet_IP_Slave_GAT", fieldAddress);
    t.text("BACnet_PORT", "E_BACnet_IP_Slave_Port", QStringLiteral("47808"));
    t.text("BACnet_NAME_STA", "E_BACnet_IP_Slave_Device_Name", QStringLiteral("devicename1"));
    t.text("BACnet_DEV_IDE", "E_BACnet_IP_Slave_Device_Identifier", QStringLiteral("1"));
    // Index defaults count from zero: "3" is 57600 here, and "0" below is NONE.
    t.index("BACnet_Ser_Baudrate", "CB_BACnet_MSTP_Slave_Baudrate",
            {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400"), QStringLiteral("57600"),
             QStringLiteral("76800"), QStringLiteral("115200")},
            "3");
    t.index("BACnet_Ser_Parity", "CB_BACnet_MSTP_Slave_Parity",
            {QStringLiteral("NONE"), QStringLiteral("ODD"), QStringLiteral("EVEN")}, "0");
    t.text("BACnet_Ser_ID", "E_BACnet_MSTP_Slave_MAC_Address", QStringLiteral("0"));
    t.text("BACnet_Ser_NAME_STA", "E_BACnet_MSTP_Slave_Device_Name", QStringLiteral("devicename1"));
    t.text("BACnet_Ser_Max_Master", "E_BACnet_MSTP_Slave_Max_Master", QStringLiteral("1"));
    t.text("BACnet_Ser_Max_Info_Frames", "E_BACnet_MSTP_Slave_Max_Info_Frame", QStringLiteral("1"));
    t.text("BACnet_Ser_DEV_IDE", "E_BACnet_MSTP_Slave_Device_Instance", QStringLiteral("1"));
    t.text("BACnet_Ser_Network", "E_BACnet_MSTP_Slave_Network", QStringLiteral("1"));
    t.flag("BACnet_Desc_Chars_Limit", "CB_BACnet_Slave_Desc_32_Chars");

    t.startGroup(SettingsGroup::ProfinetDevice);
    addEndpointAddress(t, "PROFINET_", "E_PROFINET_", "CB_PROFINET_GAT", fieldAddress);
    t.text("PROFINET_PORT", "E_PROFINET_TunnelPort", QStringLiteral("2000"));
    t.text("PROFINET_NAME_STA", "E_PROFINET_NameStation", QStringLiteral("devicename1"));
    t.text("PROFINET_NB_IN", "E_PROFINET_NByte_In", QStringLiteral("1438"));
    t.text("PROFINET_NB_OUT", "E_PROFINET_NByte_Out", QStringLiteral("1438"));
    t.flag("PROFINET_ENABLE_DIAGNOSTIC", "CB_PROFINET_Diagnostic");
    t.text("PROFINET_DIAGNOSTIC_ADDRESS", "E_PROFINET_Diagnostic", QStringLiteral("0"));

    t.startGroup(SettingsGroup::ProfinetMaster);
    // Unlike the other endpoints, the PROFINET master defaults to 192.168.0.10.
    addEndpointAddress(t, "PROFINET_Master_", "E_PROFINET_Master_", "CB_PROFINET_Master_GAT",
                       {"192", "168", "0", "10"});
    t.text("PROFINET_Master_NAME_STA", "E_PROFINET_Master_NameStation", QStringLiteral("devicename1"));
    // Moves the vector out; the builder is discarded.
    return std::move(t.elements);
}

}  // namespace

// ProductAndEthernet and Connectivity apply to every variant, while MQTT and HTTP REST follow the
// series tests. Each field-protocol group matches exactly two variant numbers, and no number
// matches two of these groups.
bool groupAppliesTo(SettingsGroup group, int productVariant)
{
    const int v = productVariant;
    switch (group) {
    case SettingsGroup::ProductAndEthernet:
    case SettingsGroup::Connectivity:
        return true;
    case SettingsGroup::MqttBroker:
        return isSeriesM(v);
    case SettingsGroup::HttpRest:
        return isSeriesR(v);
    case SettingsGroup::ModbusTcpMaster:
        return v == 6 || v == 103;
    case SettingsGroup::ModbusTcpSlave:
        return v == 7 || v == 104;
    case SettingsGroup::BacnetSlave:
        return v == 9 || v == 106;
    case SettingsGroup::ProfinetDevice:
        return v == 23 || v == 122;
    case SettingsGroup::ProfinetMaster:
        return v == 27 || v == 121;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

const std::vector<ParGenElement>& parGenElements()
{
    // Built once, on the first call; C++ runs this initialisation once even when first calls are
    // concurrent. The vector is never changed afterwards, so element pointers stay valid for the
    // program's life.
    static const std::vector<ParGenElement> table = buildTable();
    return table;
}

const ParGenElement* findParGenElement(const QString& name)
{
    // A linear, case-sensitive scan that returns the first exact match. Octet elements exist only
    // with their suffix, so "Ethernet_Interfaces_Eth0_IP1" is found but
    // "Ethernet_Interfaces_Eth0_IP" is not.
    for (const ParGenElement& element : parGenElements()) {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}

}  // namespace lumicor

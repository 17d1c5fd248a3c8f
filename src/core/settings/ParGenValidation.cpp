/*
 * Validates the settings model for the OK button: Controllo_Dati runs the Ethernet checks, then
 * each protocol group the variant has, through one Checker that keeps only the first failure's
 * catalogue text. Each check reads element texts from the model and converts numbers with
 * settingNumber, so non-numeric text becomes -1 and falls outside every range. The Ethernet
 * addresses returned by checkEthernet are passed on to the Modbus TCP slave check, so the Ethernet
 * checks must run first.
 */
#include "core/settings/ParGenValidation.h"

#include "core/common/Helpers.h"
#include "core/settings/ProductCode.h"

#include <array>

namespace lumicor {
namespace {

using Address = std::array<int, 4>;

constexpr int profinetMaxBytes = 1438;

// Runs the rules in order; the first failure is kept and every later check is skipped.
class Checker {
public:
    Checker(const ParGenModel& model, const Catalogue& catalogue) : model_(model), catalogue_(catalogue) {}

    bool failed() const { return !message_.isEmpty(); }
    const QString& message() const { return message_; }

    void fail(int entry) { failWith(catalogue_.text(entry)); }
    void failWith(const QString& message)
    {
        // Later rules still run after a failure, but this guard keeps the first message, so the
        // order of checks decides which error is shown.
        if (!failed())
            message_ = message;
    }

    int number(const QString& element) const { return settingNumber(model_.value(element)); }
    bool checked(const QString& element) const { return model_.isChecked(element); }
    bool blank(const QString& element) const { return model_.value(element).trimmed().isEmpty(); }
    QString text(const QString& element) const { return model_.value(element); }

    void range(const QString& element, int low, int high, int entry)
    {
        // A non-numeric text reads as -1, so any range starting at 0 or above rejects it.
        const int value = number(element);
        if (value < low || value > high)
            fail(entry);
    }

    // The four octets prefix1..prefix4, each 0 to 255, reported with firstEntry..firstEntry+3.
    Address octets(const QString& prefix, int firstEntry)
    {
        Address address{};
        for (int n = 0; n < 4; ++n) {
            // The value is stored before its range is checked, so an out-of-range or -1 octet is
            // still returned to the caller.
            address[static_cast<size_t>(n)] = number(prefix + QString::number(n + 1));
            range(prefix + QString::number(n + 1), 0, 255, firstEntry + n);
        }
        return address;
    }

private:
    const ParGenModel& model_;
    const Catalogue& catalogue_;
    QString message_;
};

bool sameSubnet(const Address& address, const Address& mask, const Address& gateway)
{
    for (size_t i = 0; i < 4; ++i) {
        if ((address[i] & mask[i]) != (gateway[i] & mask[i]))
            return false;
    }
    return true;
}

bool isStationNameCharacter(QChar c)
{
    // Only lower-case letters pass, so an upper-case station name is rejected.
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
        || c == QLatin1Char('-') || c == QLatin1Char('.');
}

struct EthernetEntries {
    const char* prefix;  // "Ethernet_Interfaces_Eth0_"
    int firstOctetEntry;  // address 1; mask, gateway and DNS follow in fours
    int hostNameEntry;
    int subnetEntry;
};

const EthernetEntries eth0Entries{"Ethernet_Interfaces_Eth0_", 489, 505, 766};
const EthernetEntries eth1Entries{"Ethernet_Interfaces_Eth1_", 506, 522, 767};

Address checkEthernet(Checker& c, const EthernetEntries& e)
{
    const QString p = QLatin1String(e.prefix);
    // Address and mask octets are checked even with DHCP on, so bad leftover octets still fail.
    const Address address = c.octets(p + QStringLiteral("IP"), e.firstOctetEntry);
    const Address mask = c.octets(p + QStringLiteral("SM"), e.firstOctetEntry + 4);
    if (c.checked(p + QStringLiteral("En_DHCP"))) {
        if (c.blank(p + QStringLiteral("HostName")))
            c.fail(e.hostNameEntry);
        // With DHCP the gateway, subnet and DNS checks are skipped; the static address is still
        // returned for the Modbus slave comparison.
        return address;
    }
    if (c.checked(p + QStringLiteral("En_GAT"))) {
        const Address gateway = c.octets(p + QStringLiteral("GAT"), e.firstOctetEntry + 8);
        if (!sameSubnet(address, mask, gateway))
            c.fail(e.subnetEntry);
    }
    if (c.checked(p + QStringLiteral("En_DNS")))
        c.octets(p + QStringLiteral("DNS"), e.firstOctetEntry + 12);
    return address;
}

// Address, mask and (when enabled) gateway octets of a field-protocol endpoint.
void checkEndpoint(Checker& c, const QString& prefix, int firstOctetEntry)
{
    c.octets(prefix + QStringLiteral("IP"), firstOctetEntry);
    // The mask is checked whether or not the gateway is enabled.
    c.octets(prefix + QStringLiteral("SM"), firstOctetEntry + 4);
    if (c.checked(prefix + QStringLiteral("EN_GAT")))
        c.octets(prefix + QStringLiteral("GAT"), firstOctetEntry + 8);
}

void checkMqttBroker(Checker& c)
{
    c.range(QStringLiteral("MQTT_Broker_Port"), 0, 65535, 523);
    const bool certificate = !c.blank(QStringLiteral("MQTT_Broker_Client_Certificate"));
    const bool key = !c.blank(QStringLiteral("MQTT_Broker_Client_Key"));
    const bool authority = !c.blank(QStringLiteral("MQTT_Broker_CA_Certificate"));
    // Client certificate and key must be both set or both blank, and a CA certificate needs a
    // client certificate; a CA with no client pair fails.
    if (certificate != key || (authority && !certificate))
        c.fail(765);
    c.range(QStringLiteral("MQTT_Broker_Client_Persistence"), 0, 2000000000, 524);
}

void checkHttpRest(Checker& c)
{
    if (c.checked(QStringLiteral("HTTP_REST_En_User_Pass"))) {
        if (c.blank(QStringLiteral("HTTP_REST_Username")))
            c.fail(842);
        if (c.blank(QStringLiteral("HTTP_REST_Password")))
            c.fail(843);
    }
    if (c.checked(QStringLiteral("HTTP_REST_Use_Custom_Cert"))) {
        if (c.blank(QStringLiteral("HTTP_REST_TLS_Certificate")))
            c.fail(844);
        if (c.blank(QStringLiteral("HTTP_REST_TLS_Key")))
            c.fail(845);
    }
}

void checkModbusTcpMaster(Checker& c)
{
    checkEndpoint(c, QStringLiteral("Modbus_TCP_Master_"), 811);
    c.range(QStringLiteral("Modbus_TCP_Master_TimeOut"), 0, 100000, 823);
    c.range(QStringLiteral("Modbus_TCP_Master_Cyclic"), 0, 10000, 824);
}

void checkModbusTcpSlave(Checker& c, const Address& eth0, const Address& eth1)
{
    const Address address = c.octets(QStringLiteral("Modbus_TCP_Slave_IP"), 546);
    // The slave address must differ from both Ethernet addresses as checkEthernet returned them.
    if ((address == eth0 || address == eth1))
        c.fail(768);
    c.octets(QStringLiteral("Modbus_TCP_Slave_SM"), 550);
    if (c.checked(QStringLiteral("Modbus_TCP_Slave_EN_GAT")))
        c.octets(QStringLiteral("Modbus_TCP_Slave_GAT"), 554);
    const int port = c.number(QStringLiteral("Modbus_TCP_Slave_Port"));
    // The port check is written inline rather than with range because one value inside 0 to 65535,
    // 10000, is also refused; it reports entry 558.
    if ((port < 0 || port > 65535 || port == 10000))
        c.fail(558);
}

void checkBacnetSlave(Checker& c, const QString& productCode)
{
    // A product code without "-IP-" takes the serial rules and returns before any IP endpoint
    // check.
    if (!isBacnetIp(productCode)) {
        if (nameHasOtherCharacters(c.text(QStringLiteral("BACnet_Ser_NAME_STA"))))
            c.fail(861);
        c.range(QStringLiteral("BACnet_Ser_ID"), 0, 127, 862);
        c.range(QStringLiteral("BACnet_Ser_Max_Master"), 1, 127, 863);
        c.range(QStringLiteral("BACnet_Ser_Max_Info_Frames"), 1, 100, 864);
        c.range(QStringLiteral("BACnet_Ser_DEV_IDE"), 0, 4194303, 865);
        c.range(QStringLiteral("BACnet_Ser_Network"), 1, 65534, 866);
        return;
    }
    checkEndpoint(c, QStringLiteral("BACnet_"), 846);
    const int port = c.number(QStringLiteral("BACnet_PORT"));
    if ((port < 0 || port > 65535 || port == 10000 || port == 10001))
        c.fail(858);
    if (nameHasOtherCharacters(c.text(QStringLiteral("BACnet_NAME_STA"))))
        c.fail(859);
    c.range(QStringLiteral("BACnet_DEV_IDE"), 0, 4194303, 860);
}

QString withNumber(const QString& format, int value)
{
    QString text = format;
    // Only the first "%d" is replaced; a format without one comes back unchanged, e.g. "up to %d
    // bytes" with 1438 gives "up to 1438 bytes".
    const qsizetype at = text.indexOf(QLatin1String("%d"));
    if (at >= 0)
        text.replace(at, 2, QString::number(value));
    return text;
}

void checkProfinetDevice(Checker& c, const Catalogue& catalogue)
{
    checkEndpoint(c, QStringLiteral("PROFINET_"), 749);
    // The tunnelling-port and diagnostic rows are never shown, so their rules never apply.
    const int input = c.number(QStringLiteral("PROFINET_NB_IN"));
    if ((input < 0 || input > profinetMaxBytes))
        c.failWith(withNumber(catalogue.text(762), profinetMaxBytes));
    const int output = c.number(QStringLiteral("PROFINET_NB_OUT"));
    if ((output < 0 || output > profinetMaxBytes))
        c.failWith(withNumber(catalogue.text(763), profinetMaxBytes));
}

void checkProfinetMaster(Checker& c)
{
    checkEndpoint(c, QStringLiteral("PROFINET_Master_"), 776);
    const QString name = c.text(QStringLiteral("PROFINET_Master_NAME_STA"));
    // A name of only blanks fails as missing; otherwise each character, blanks included, must be a
    // digit, lower-case letter, '-' or '.'.
    if (name.trimmed().isEmpty())
        return c.fail(788);
    for (const QChar ch : name) {
        if (!isStationNameCharacter(ch))
            return c.fail(789);
    }
}

}  // namespace

int settingNumber(const QString& text)
{
    return decimalOr(text, -1);
}

QString Controllo_Dati(const ParGenModel& model, const Catalogue& catalogue)
{
    Checker c(model, catalogue);
    const int variant = model.productVariant();
    const Address eth0 = checkEthernet(c, eth0Entries);
    Address eth1 = {255, 255, 255, 255};
    if (model.value(QStringLiteral("Ethernet_Interfaces_Configuration")) == SeparateInterfaces)
        eth1 = checkEthernet(c, eth1Entries);
    // Each group runs only when it applies to the variant, in this fixed order, which decides
    // which failure is reported first.
    if (groupAppliesTo(SettingsGroup::MqttBroker, variant))
        checkMqttBroker(c);
    if (groupAppliesTo(SettingsGroup::HttpRest, variant))
        checkHttpRest(c);
    if (groupAppliesTo(SettingsGroup::ModbusTcpMaster, variant))
        checkModbusTcpMaster(c);
    if (groupAppliesTo(SettingsGroup::ModbusTcpSlave, variant))
        checkModbusTcpSlave(c, eth0, eth1);
    if (groupAppliesTo(SettingsGroup::BacnetSlave, variant))
        checkBacnetSlave(c, model.value(QStringLiteral("Select_Product_Code")));
    if (groupAppliesTo(SettingsGroup::ProfinetDevice, variant))
        checkProfinetDevice(c, catalogue);
    if (groupAppliesTo(SettingsGroup::ProfinetMaster, variant))
        checkProfinetMaster(c);
    return c.message();
}

}  // namespace lumicor

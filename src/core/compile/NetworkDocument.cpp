/*
 * Builds network.json from ParGen.xml or, when it does not exist, from fixed defaults.
 * Load_Network_Settings reads the product code to decide whether cellular and eSIM exist. It then
 * reads the two Ethernet ports and the present SIMs into a TNetwork, each Ethernet setting with
 * its own fallback. networkDocument chooses two separate eth entries or one bridged br0 entry by
 * Interface_Conf, and adds usb0 only when a present SIM is enabled. Save_Network_Json joins these
 * steps and hands the bytes to project.addOutput.
 */
#include "core/compile/NetworkDocument.h"

#include "core/common/NetworkDefaults.h"
#include "core/compile/CompileProject.h"

#include <QStringList>

namespace lumicor {
namespace {

// Per-port element prefix, fallback address parts and fallback host name.
struct EthernetDefaults {
    const char* prefix;
    std::array<const char*, 4> ip;
    const char* hostName;
};

// Reads prefix1 to prefix4, each part falling back on its own. Example: with only
// Ethernet_Interfaces_Eth0_IP3 set to 5, the result is 192.168.5.10.
QString dotted(const ParGenSettings& parGen, const QString& prefix, const std::array<const char*, 4>& fallback)
{
    QStringList parts;
    for (size_t i = 0; i < fallback.size(); ++i) {
        // The element name is built as Latin-1 bytes because parGen.text takes a char pointer;
        // element keeps them alive for the call.
        const QByteArray element = (prefix + QString::number(i + 1)).toLatin1();
        parts << parGen.text(element.constData(), QString::fromLatin1(fallback[i]));
    }
    return parts.join(QLatin1Char('.'));
}

TEthernet readEthernet(const ParGenSettings& parGen, const EthernetDefaults& defaults)
{
    const QString prefix = QString::fromLatin1(defaults.prefix);
    const auto element = [&prefix](const char* name) { return (prefix + QLatin1String(name)).toLatin1(); };
    TEthernet port;
    port.EnDHCP = parGen.switchOn(element("En_DHCP").constData());
    port.IP = dotted(parGen, prefix + QStringLiteral("IP"), defaults.ip);
    port.SM = dotted(parGen, prefix + QStringLiteral("SM"), {"255", "255", "255", "0"});
    port.EnGAT = parGen.switchOn(element("En_GAT").constData());
    // The gateway and DNS texts are read only under their switches; otherwise they stay empty,
    // which textIf would write anyway.
    if (port.EnGAT)
        port.GAT = dotted(parGen, prefix + QStringLiteral("GAT"), {"192", "168", "0", "1"});
    port.EnDNS = parGen.switchOn(element("En_DNS").constData());
    if (port.EnDNS)
        port.DNS = dotted(parGen, prefix + QStringLiteral("DNS"), {"8", "8", "8", "8"});
    // Host names fall back to Host_Eth0 or Host_Eth1.
    port.HostName = parGen.text(element("HostName").constData(), QString::fromLatin1(defaults.hostName));
    return port;
}

TSimStruct readSim(const ParGenSettings& parGen, const char* enable, const char* prefix, const char* netMode)
{
    const QString base = QString::fromLatin1(prefix);
    // Builds names such as GSM_GPRS_PIN or GSM_GPRS_E_SIM_PIN from the prefix.
    const auto text = [&](const char* name) { return parGen.text((base + QLatin1String(name)).toLatin1().constData()); };
    TSimStruct sim;
    sim.EnabledSim = parGen.switchOn(enable);
    sim.Pin = text("PIN");
    sim.APN = text("APN");
    sim.User = text("USERNAME");
    sim.Password = text("PASSWORD");
    // Only the exact text "4G Only" gives lte_only; anything else, empty included, gives all.
    sim.NetMode = parGen.text(netMode) == QLatin1String("4G Only") ? QStringLiteral("lte_only") : QStringLiteral("all");
    return sim;
}

// The DHCP, DNS and gateway switches stay false, so the DNS and gateway set here are written as
// empty strings by textIf, while the static address is written.
TEthernet defaultEthernet(const char* ip)
{
    TEthernet port;
    port.IP = QString::fromLatin1(ip);
    port.SM = QStringLiteral("255.255.255.0");
    port.DNS = QStringLiteral("8.8.8.8");
    port.GAT = QStringLiteral("192.168.2.1");
    return port;
}

// When not filled, ip and sm are written as empty strings rather than omitted, so every port
// object has the same shape.
JsonValue addressPair(bool filled, const TEthernet& port)
{
    return JsonValue::object()
        .add("ip", JsonValue::string(filled ? port.IP : QString()))
        .add("sm", JsonValue::string(filled ? port.SM : QString()));
}

JsonValue staticAddresses(const TEthernet& port)
{
    // A one-element array holding the static address; a DHCP port gets empty strings here instead.
    return JsonValue::array().append(addressPair(!port.EnDHCP, port));
}

JsonValue textIf(bool condition, const QString& text)
{
    return JsonValue::string(condition ? text : QString());
}

JsonValue separatePort(const TEthernet& port, int index)
{
    const QString digit = QString::number(index);
    return JsonValue::object()
        .add("address_methods", JsonValue::array())
        .add("cellular", index == 0 ? JsonValue::null() : JsonValue::string(QStringLiteral("null")))
        .add("dhcp", JsonValue::boolean(port.EnDHCP))
        .add("dns", textIf(port.EnDNS, port.DNS))
        .add("gateway", textIf(port.EnGAT, port.GAT))
        .add("gateway_metric", JsonValue::number(5))
        .add("hostname", textIf(port.EnDHCP, port.HostName))
        .add("if_name", JsonValue::string(QStringLiteral("eth") + digit))
        .add("ip_addresses", staticAddresses(port))
        .add("ip_if_no_lease", addressPair(port.EnDHCP, port))
        .add("name", JsonValue::string(QStringLiteral("Ethernet ") + digit))
        .add("type", JsonValue::string(QStringLiteral("ethernet")));
}

// Only Eth0's settings feed the bridged br0 entry.
JsonValue bridgedPort(const TEthernet& port)
{
    return JsonValue::object()
        .add("dhcp", JsonValue::boolean(port.EnDHCP))
        .add("gateway_metric", JsonValue::number(5))
        .add("hostname", textIf(port.EnDHCP, port.HostName))
        .add("if_name", JsonValue::string(QStringLiteral("br0")))
        .add("dns", textIf(port.EnDNS, port.DNS))
        .add("gateway", textIf(port.EnGAT, port.GAT))
        .add("ip_addresses", staticAddresses(port))
        .add("ip_if_no_lease", addressPair(port.EnDHCP, port))
        .add("name", JsonValue::string(QStringLiteral("Ethernet")))
        .add("type", JsonValue::string(QStringLiteral("ethernet")));
}

JsonValue simEntry(const char* type, const TSimStruct& sim)
{
    return JsonValue::object()
        .add("type", JsonValue::string(QString::fromLatin1(type)))
        .add("apn", JsonValue::string(sim.APN))
        .add("pin", JsonValue::string(sim.Pin))
        .add("username", JsonValue::string(sim.User))
        .add("password", JsonValue::string(sim.Password));
}

JsonValue cellularPort(const TNetwork& network)
{
    JsonValue sims = JsonValue::array();
    // The physical card is listed first, so active_sim 1 points at the eSIM entry appended after
    // it.
    sims.append(simEntry("card", network.Sim));
    if (network.eSimPresent)
        sims.append(simEntry("esim", network.eSim));
    // When both SIMs are enabled, the eSIM is the active one.
    const bool eSimActive = network.eSimPresent && network.eSim.EnabledSim;
    return JsonValue::object()
        .add("name", JsonValue::string(QStringLiteral("Cellular")))
        .add("type", JsonValue::string(QStringLiteral("cellular")))
        .add("if_name", JsonValue::string(QStringLiteral("usb0")))
        .add("ip_addresses", JsonValue::array())
        .add("dhcp", JsonValue::boolean(true))
        .add("cellular", JsonValue::object()
                             .add("active_sim", JsonValue::number(eSimActive ? 1 : 0))
                             .add("sim", std::move(sims))
                             .add("network_mode", JsonValue::string(network.Sim.NetMode)))
        .add("gateway_metric", JsonValue::number(5));
}

QString combinationName(const TNetwork& network)
{
    // A cellular product is named Mobile Internet whatever its Ethernet mode.
    if (network.SimPresent)
        return QStringLiteral("Mobile Internet");
    return network.Interface_Conf == 0 ? QStringLiteral("Separate Ethernet interfaces")
                                       : QStringLiteral("Single Ethernet interface");
}

}  // namespace

int Get_Interface_Mode(const QString& text)
{
    // Example: " separate ethernet interfaces " gives 0, while "Single Ethernet Interface" or an
    // empty text gives 1.
    return text.trimmed().toUpper() == QLatin1String("SEPARATE ETHERNET INTERFACES") ? 0 : 1;
}

SimOptions Get_Product_Options(const QString& productCode)
{
    // Options are the part from the first dash on. Example: "X1-N5T-E" gives cellular with eSIM,
    // while "X1-E" gives neither, because eSIM requires -N5T.
    const QString code = productCode.trimmed().toUpper();
    const qsizetype dash = code.indexOf(u'-');
    if (dash < 0)
        return {};
    // mid(dash) keeps the dash itself, so the first option can match "-N5T".
    const QString options = code.mid(dash).trimmed();
    const bool cellular = options.contains(QLatin1String("-N5T"));
    return {cellular, cellular && options.contains(QLatin1String("-E"))};
}

TNetwork Load_Default_Network()
{
    TNetwork network;
    // The defaults use the bridged single interface with two fixed static addresses.
    network.Interface_Conf = 1;
    network.Eth0 = defaultEthernet("192.168.2.206");
    network.Eth1 = defaultEthernet("192.168.2.207");
    network.Ntp_Server = QString::fromLatin1(DefaultNtpServer);
    return network;
}

TNetwork Load_Network_Settings(const ParGenSettings& parGen)
{
    TNetwork network;
    const SimOptions options = Get_Product_Options(parGen.text("Select_Product_Code"));
    network.SimPresent = options.cellular;
    network.eSimPresent = options.eSim;
    network.Ntp_Server = parGen.text("NTP_Server_URL", QString::fromLatin1(DefaultNtpServer));
    network.Interface_Conf = Get_Interface_Mode(
        parGen.text("Ethernet_Interfaces_Configuration", QStringLiteral("Single Ethernet Interface")));
    network.Eth0 = readEthernet(parGen, {"Ethernet_Interfaces_Eth0_", {"192", "168", "0", "10"}, "Host_Eth0"});
    network.Eth1 = readEthernet(parGen, {"Ethernet_Interfaces_Eth1_", {"192", "168", "0", "11"}, "Host_Eth1"});
    // SIMs are read only when present; otherwise they keep the TSimStruct defaults, with
    // EnabledSim false and mode all.
    if (network.SimPresent)
        network.Sim = readSim(parGen, "GSM_GPRS_ENABLE_PHYSICAL_SIM", "GSM_GPRS_", "GSM_GPRS_NETWORK_MODE");
    if (network.SimPresent && network.eSimPresent)
        network.eSim = readSim(parGen, "GSM_GPRS_ENABLE_E_SIM", "GSM_GPRS_E_SIM_", "GSM_GPRS_E_SIM_NETWORK_MODE");
    return network;
}

JsonValue networkDocument(const TNetwork& network)
{
    JsonValue interfaces = JsonValue::object();
    if (network.Interface_Conf == 0) {
        interfaces.add("eth0", separatePort(network.Eth0, 0));
        interfaces.add("eth1", separatePort(network.Eth1, 1));
    } else {
        interfaces.add("eth0-eth1", bridgedPort(network.Eth0));
    }
    // usb0 appears only for a cellular product with at least one SIM enabled. An unread eSIM stays
    // disabled, so it cannot add the entry.
    if (network.SimPresent && (network.Sim.EnabledSim || network.eSim.EnabledSim))
        interfaces.add("usb0", cellularPort(network));
    return JsonValue::object()
        .add("interface_combination", JsonValue::object()
                                          .add("interfaces", std::move(interfaces))
                                          .add("name", JsonValue::string(combinationName(network))))
        .add("ntp_server", JsonValue::string(network.Ntp_Server));
}

void Save_Network_Json(const CompileProject& project)
{
    // exists() decides between reading every setting and using the fixed defaults.
    const TNetwork network = project.parGen.exists() ? Load_Network_Settings(project.parGen) : Load_Default_Network();
    project.addOutput(QStringLiteral("network.json"), jsonDocumentBytes(networkDocument(network)));
}

}  // namespace lumicor

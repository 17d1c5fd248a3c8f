/*
 * Describes the settings window in two layers. parGenPanels lists, per variant, which panels exist
 * and which rows each holds, with catalogue entry numbers for labels and hints (-1 where a row has
 * none). arrangePanel reads the current ParGenModel and decides for one panel whether it is
 * visible, which rows it shows, in which order, and with which per-row flags. arrangeParGen
 * applies it to every panel of the model's variant. Row ids in the placements must match the ids
 * of the spec rows: an element name, an address prefix or a title id.
 */
#include "core/settings/ParGenLayout.h"

#include "core/app/ProductVariant.h"
#include "core/settings/ProductCode.h"

namespace lumicor {
namespace {

// Limits shared by several rows; the three station-name rows of BACnet and the PROFINET device use
// this one.
constexpr EditLimits stationName{15, true, false};
constexpr EditLimits simPin{8, false, true};
constexpr EditLimits apnCredential{32, false, false};
constexpr EditLimits httpCredential{100, false, false};

// A title row has no element, so its id comes from the caller; only its entry and optional
// alternate entry are set, and every other entry is -1.
ParGenRow title(const QString& id, int entry, int alternateEntry = -1)
{
    ParGenRow row{id, RowKind::Title, {}, {}, entry, alternateEntry, -1, {-1, -1, -1, -1}, -1, {}};
    return row;
}

// The row's id and its element are the same name, so placements refer to the row by that element
// name.
ParGenRow field(RowKind kind, const QString& element, int label, int hint, EditLimits limits = {})
{
    ParGenRow row{element, kind, element, {}, label, -1, hint, {-1, -1, -1, -1}, -1, limits};
    return row;
}

ParGenRow text(const QString& element, int label, int hint, EditLimits limits = {})
{
    return field(RowKind::Text, element, label, hint, limits);
}

ParGenRow choice(const QString& element, int label, int hint)
{
    return field(RowKind::Choice, element, label, hint);
}

ParGenRow check(const QString& element, int label, int hint)
{
    return field(RowKind::Check, element, label, hint);
}

// Adds the entry for the hint of the row's button, which is the entry after its hint in every
// caller.
ParGenRow certificate(const QString& element, int label, int hint, int buttonHint)
{
    ParGenRow row = field(RowKind::Certificate, element, label, hint);
    row.buttonHintEntry = buttonHint;
    return row;
}

// Octet elements prefix1..prefix4 with the hints firstHint..firstHint+3.
ParGenRow address(const QString& prefix, int label, int firstHint, int alternateLabel = -1)
{
    // The id and the element are the prefix itself, e.g. "Ethernet_Interfaces_Eth0_IP", not one of
    // the numbered octet elements.
    ParGenRow row{prefix, RowKind::Address, prefix, {}, label, alternateLabel, -1,
                  {firstHint, firstHint + 1, firstHint + 2, firstHint + 3}, -1, {}};
    return row;
}

// Laid out like an address row, plus the check element that goes with it and a hint of its own.
// The id stays the address prefix, so placements name "..._GAT", not "..._En_GAT".
ParGenRow checkedAddress(const QString& checkElement, const QString& prefix, int label, int hint, int firstHint)
{
    ParGenRow row = address(prefix, label, firstHint);
    row.kind = RowKind::CheckedAddress;
    row.checkElement = checkElement;
    row.hintEntry = hint;
    return row;
}

// The rows of one Ethernet interface; its entries follow each other from first.
void addEthernetBlock(std::vector<ParGenRow>& rows, const QString& eth, int first)
{
    // Uses 28 entries from first. For Eth0 (first = 413): DHCP check 413/414, address 415 with
    // alternate 416 and octet hints 417-420, mask 421/422 and 423-426, gateway 427/428 and
    // 429-432, DNS 433/434 and 435-438, host name 439/440. Title_Eth1 then takes 441, and Eth1
    // starts at 442.
    const QString p = QStringLiteral("Ethernet_Interfaces_") + eth + QLatin1Char('_');
    rows.push_back(check(p + QStringLiteral("En_DHCP"), first, first + 1));
    rows.push_back(address(p + QStringLiteral("IP"), first + 2, first + 4, first + 3));
    rows.push_back(address(p + QStringLiteral("SM"), first + 8, first + 10, first + 9));
    rows.push_back(checkedAddress(p + QStringLiteral("En_GAT"), p + QStringLiteral("GAT"), first + 14, first + 15,
                                  first + 16));
    rows.push_back(checkedAddress(p + QStringLiteral("En_DNS"), p + QStringLiteral("DNS"), first + 20, first + 21,
                                  first + 22));
    rows.push_back(text(p + QStringLiteral("HostName"), first + 26, first + 27));
}

// Address, mask and gateway rows of a field-protocol endpoint.
void addEndpointRows(std::vector<ParGenRow>& rows, const QString& prefix, int addressLabel, int addressHint,
                     int maskLabel, int maskHint, int gatewayLabel)
{
    rows.push_back(address(prefix + QStringLiteral("IP"), addressLabel, addressHint));
    rows.push_back(address(prefix + QStringLiteral("SM"), maskLabel, maskHint));
    // The gateway uses consecutive entries from gatewayLabel: label, hint, then four octet hints.
    // For the Modbus TCP master that is 801, 802 and 803-806, so its next row starts at 807.
    rows.push_back(checkedAddress(prefix + QStringLiteral("EN_GAT"), prefix + QStringLiteral("GAT"), gatewayLabel,
                                  gatewayLabel + 1, gatewayLabel + 2));
}

ParGenPanelSpec ethernetInterfacesPanel()
{
    ParGenPanelSpec definition{ParGenPanel::EthernetInterfaces, QStringLiteral("CP_Ethernet_Interfaces"), 0, 2, 406, {}};
    definition.rows.push_back(choice(QStringLiteral("Ethernet_Interfaces_Configuration"), 407, 408));
    definition.rows.push_back(choice(QStringLiteral("Ethernet_Interfaces_Internet"), 409, 410));
    // The Eth0 title carries an alternate entry (412); the Eth1 title below has none.
    definition.rows.push_back(title(QStringLiteral("Title_Eth0"), 411, 412));
    addEthernetBlock(definition.rows, QStringLiteral("Eth0"), 413);
    definition.rows.push_back(title(QStringLiteral("Title_Eth1"), 441));
    addEthernetBlock(definition.rows, QStringLiteral("Eth1"), 442);
    return definition;
}

ParGenPanelSpec mqttBrokerPanel()
{
    // Each of the three certificate rows takes its button hint as the entry after its hint, e.g.
    // 478, 479, 480.
    return {ParGenPanel::MqttBroker, QStringLiteral("CP_MQTT_Broker"), 0, 3, 473,
            {text(QStringLiteral("MQTT_Broker_Port"), 474, 475),
             choice(QStringLiteral("MQTT_Broker_Associated_Interface"), 476, 477),
             certificate(QStringLiteral("MQTT_Broker_Client_Certificate"), 478, 479, 480),
             certificate(QStringLiteral("MQTT_Broker_Client_Key"), 481, 482, 483),
             certificate(QStringLiteral("MQTT_Broker_CA_Certificate"), 484, 485, 486),
             text(QStringLiteral("MQTT_Broker_Client_Persistence"), 487, 488)}};
}

ParGenPanelSpec httpRestPanel()
{
    return {ParGenPanel::HttpRest, QStringLiteral("CP_HTTP_REST"), 0, 3, 825,
            {check(QStringLiteral("HTTP_REST_En_User_Pass"), 826, 827),
             text(QStringLiteral("HTTP_REST_Username"), 828, 829, httpCredential),
             text(QStringLiteral("HTTP_REST_Password"), 830, 831, httpCredential),
             choice(QStringLiteral("HTTP_REST_Protocol"), 832, 833),
             check(QStringLiteral("HTTP_REST_Use_Custom_Cert"), 834, 835),
             certificate(QStringLiteral("HTTP_REST_TLS_Certificate"), 836, 837, 838),
             certificate(QStringLiteral("HTTP_REST_TLS_Key"), 839, 840, 841)}};
}

// The user-name and password rows (679-682) come before the network-mode row (677/678), so row
// order differs from entry order here.
ParGenPanelSpec mobilePanel()
{
    // The eSIM network mode has no row: the window never shows it.
    return {ParGenPanel::MobileInternet, QStringLiteral("CP_GSM_GPRS"), 0, 5, 670,
            {check(QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM"), 671, 672),
             text(QStringLiteral("GSM_GPRS_PIN"), 673, 674, simPin), text(QStringLiteral("GSM_GPRS_APN"), 675, 676),
             text(QStringLiteral("GSM_GPRS_USERNAME"), 679, 680, apnCredential),
             text(QStringLiteral("GSM_GPRS_PASSWORD"), 681, 682, apnCredential),
             choice(QStringLiteral("GSM_GPRS_NETWORK_MODE"), 677, 678),
             check(QStringLiteral("GSM_GPRS_ENABLE_E_SIM"), 683, 684),
             text(QStringLiteral("GSM_GPRS_E_SIM_PIN"), 685, 686, simPin),
             text(QStringLiteral("GSM_GPRS_E_SIM_APN"), 687, 688),
             text(QStringLiteral("GSM_GPRS_E_SIM_USERNAME"), 691, 692, apnCredential),
             text(QStringLiteral("GSM_GPRS_E_SIM_PASSWORD"), 693, 694, apnCredential)}};
}

ParGenPanelSpec ethernetConnectionPanel()
{
    // The device name uses inline limits instead of one of the shared constants.
    return {ParGenPanel::EthernetConnection, QStringLiteral("CP_Ethernet_Connection"), 1, 1, 651,
            {text(QStringLiteral("Eth_Conn_Device_Name"), 652, 653, {31, false, false}),
             check(QStringLiteral("Eth_Conn_DHCP_Cable"), 654, 655),
             check(QStringLiteral("Eth_Conn_DHCP_WiFi"), 656, 657),
             check(QStringLiteral("Eth_Conn_Enable_DNS"), 658, 659),
             address(QStringLiteral("Eth_Conn_Primary_DNS"), 660, 661),
             address(QStringLiteral("Eth_Conn_Secondary_DNS"), 665, 666)}};
}

ParGenPanelSpec modbusTcpMasterPanel()
{
    // Endpoint rows come first, then the protocol's own rows, whose entries continue after the
    // gateway's last octet hint.
    ParGenPanelSpec definition{ParGenPanel::ModbusTcpMaster, QStringLiteral("CP_Modbus_TCP_Master"), 1, 2, 790, {}};
    addEndpointRows(definition.rows, QStringLiteral("Modbus_TCP_Master_"), 791, 792, 796, 797, 801);
    definition.rows.push_back(text(QStringLiteral("Modbus_TCP_Master_TimeOut"), 807, 808));
    definition.rows.push_back(text(QStringLiteral("Modbus_TCP_Master_Cyclic"), 809, 810));
    return definition;
}

ParGenPanelSpec modbusTcpSlavePanel()
{
    ParGenPanelSpec definition{ParGenPanel::ModbusTcpSlave, QStringLiteral("CP_Modbus_TCP_Slave"), 1, 2, 525, {}};
    addEndpointRows(definition.rows, QStringLiteral("Modbus_TCP_Slave_"), 526, 527, 531, 532, 536);
    definition.rows.push_back(text(QStringLiteral("Modbus_TCP_Slave_Port"), 542, 543));
    definition.rows.push_back(check(QStringLiteral("Modbus_TCP_Slave_Read_Input_Register"), 544, 545));
    return definition;
}

ParGenPanelSpec bacnetSlavePanel()
{
    ParGenPanelSpec definition{ParGenPanel::BacnetSlave, QStringLiteral("CP_BACnet_Slave"), 1, 2, 559, {}};
    // Both the IP rows and the serial (Ser_) rows are listed; arrangePanel shows only one set,
    // chosen by the product code.
    addEndpointRows(definition.rows, QStringLiteral("BACnet_"), 562, 563, 567, 568, 572);
    definition.rows.push_back(text(QStringLiteral("BACnet_PORT"), 578, 579));
    definition.rows.push_back(text(QStringLiteral("BACnet_NAME_STA"), 580, 581, stationName));
    definition.rows.push_back(text(QStringLiteral("BACnet_DEV_IDE"), 582, 583));
    definition.rows.push_back(choice(QStringLiteral("BACnet_Ser_Baudrate"), 584, 585));
    definition.rows.push_back(choice(QStringLiteral("BACnet_Ser_Parity"), 586, 587));
    definition.rows.push_back(text(QStringLiteral("BACnet_Ser_NAME_STA"), 588, 589, stationName));
    definition.rows.push_back(text(QStringLiteral("BACnet_Ser_ID"), 590, 591));
    definition.rows.push_back(text(QStringLiteral("BACnet_Ser_Max_Master"), 592, 593));
    definition.rows.push_back(text(QStringLiteral("BACnet_Ser_Max_Info_Frames"), 594, 595));
    definition.rows.push_back(text(QStringLiteral("BACnet_Ser_DEV_IDE"), 596, 597));
    definition.rows.push_back(text(QStringLiteral("BACnet_Ser_Network"), 598, 599));
    definition.rows.push_back(check(QStringLiteral("BACnet_Desc_Chars_Limit"), 600, 601));
    return definition;
}

ParGenPanelSpec profinetDevicePanel()
{
    // The tunnelling port and the diagnostic have no rows: the window never shows them.
    ParGenPanelSpec definition{ParGenPanel::ProfinetDevice, QStringLiteral("CP_PROFINET"), 1, 2, 721, {}};
    addEndpointRows(definition.rows, QStringLiteral("PROFINET_"), 722, 723, 727, 728, 732);
    definition.rows.push_back(text(QStringLiteral("PROFINET_NAME_STA"), 740, 741, stationName));
    definition.rows.push_back(text(QStringLiteral("PROFINET_NB_IN"), 742, 743));
    definition.rows.push_back(text(QStringLiteral("PROFINET_NB_OUT"), 744, 745));
    return definition;
}

ParGenPanelSpec profinetMasterPanel()
{
    ParGenPanelSpec definition{ParGenPanel::ProfinetMaster, QStringLiteral("CP_PROFINET_Master"), 1, 2, 702, {}};
    // Here the hints come before the labels: address label 707 with octet hints 703-706, mask
    // label 712 with 708-711, then gateway 713, 714 and 715-718.
    addEndpointRows(definition.rows, QStringLiteral("PROFINET_Master_"), 707, 703, 712, 708, 713);
    definition.rows.push_back(text(QStringLiteral("PROFINET_Master_NAME_STA"), 719, 720, {31, true, false}));
    return definition;
}

// The DHCP check decides the rest of the block: when checked, the host name follows; when
// unchecked, the gateway and DNS rows follow instead. The address and mask rows always show and
// take the DHCP state as their second flag.
std::vector<RowPlacement> ethernetBlockRows(const ParGenModel& model, const QString& eth)
{
    const QString p = QStringLiteral("Ethernet_Interfaces_") + eth + QLatin1Char('_');
    const bool dhcp = model.isChecked(p + QStringLiteral("En_DHCP"));
    std::vector<RowPlacement> rows{{p + QStringLiteral("En_DHCP")},
                                   {p + QStringLiteral("IP"), dhcp},
                                   {p + QStringLiteral("SM"), dhcp}};
    if (dhcp) {
        rows.push_back({p + QStringLiteral("HostName")});
    } else {
        rows.push_back({p + QStringLiteral("GAT")});
        rows.push_back({p + QStringLiteral("DNS")});
    }
    return rows;
}

// All three address rows take enabled as their third flag; the extra ids follow with default
// flags.
std::vector<RowPlacement> endpointRows(const QString& prefix, bool enabled, std::initializer_list<QString> more)
{
    std::vector<RowPlacement> rows{{prefix + QStringLiteral("IP"), false, enabled},
                                   {prefix + QStringLiteral("SM"), false, enabled},
                                   {prefix + QStringLiteral("GAT"), false, enabled}};
    for (const QString& id : more)
        rows.push_back({id});
    return rows;
}

std::vector<RowPlacement> ids(std::initializer_list<QString> list)
{
    std::vector<RowPlacement> rows;
    for (const QString& id : list)
        rows.push_back({id});
    return rows;
}

// An exact comparison with SeparateInterfaces; any other text, SingleInterface included, counts as
// a single interface.
bool separateInterfaces(const ParGenModel& model)
{
    return model.value(QStringLiteral("Ethernet_Interfaces_Configuration")) == SeparateInterfaces;
}

}  // namespace

// Panel order: product code, Ethernet interfaces, MQTT broker and HTTP REST when their groups
// apply, NTP, mobile internet and VPN. Then, for each field-protocol group that applies, an
// Ethernet connection panel followed by that group's panel. groupAppliesTo matches each variant to
// at most one such group, so the Ethernet connection panel appears at most once.
std::vector<ParGenPanelSpec> parGenPanels(int productVariant)
{
    std::vector<ParGenPanelSpec> panels;
    // The product-code choice has no label entry (-1), only its hint 701.
    panels.push_back({ParGenPanel::ProductCode, QStringLiteral("CP_Select_Product_Code"), 0, 1, 700,
                      {choice(QStringLiteral("Select_Product_Code"), -1, 701)}});
    panels.push_back(ethernetInterfacesPanel());
    if (groupAppliesTo(SettingsGroup::MqttBroker, productVariant))
        panels.push_back(mqttBrokerPanel());
    if (groupAppliesTo(SettingsGroup::HttpRest, productVariant))
        panels.push_back(httpRestPanel());
    panels.push_back({ParGenPanel::Ntp, QStringLiteral("CP_NTP"), 0, 4, 470,
                      {text(QStringLiteral("NTP_Server_URL"), 471, 472)}});
    panels.push_back(mobilePanel());
    panels.push_back({ParGenPanel::Vpn, QStringLiteral("CP_VPN"), 0, 6, 695,
                      {check(QStringLiteral("VPN_Enable"), 696, 697),
                       choice(QStringLiteral("VPN_Associated_Interface"), 698, 699)}});
    // Stored as function pointers, so a panel is built only when its group applies.
    const std::pair<SettingsGroup, ParGenPanelSpec (*)()> protocolPanels[] = {
        {SettingsGroup::ModbusTcpMaster, modbusTcpMasterPanel}, {SettingsGroup::ModbusTcpSlave, modbusTcpSlavePanel},
        {SettingsGroup::BacnetSlave, bacnetSlavePanel},         {SettingsGroup::ProfinetDevice, profinetDevicePanel},
        {SettingsGroup::ProfinetMaster, profinetMasterPanel},
    };
    for (const auto& [group, make] : protocolPanels) {
        if (groupAppliesTo(group, productVariant)) {
            panels.push_back(ethernetConnectionPanel());
            panels.push_back(make());
        }
    }
    return panels;
}

int brokerTabCaptionEntry(int productVariant)
{
    // The series M test comes first, so a variant that passes it gets 623 whatever the series R
    // test says; a variant in neither series gets -1.
    if (isSeriesM(productVariant))
        return 623;
    return isSeriesR(productVariant) ? 769 : -1;
}

// The entry is found by ranges and single cases, e.g. 5 → 628, 27 → 650, 100 → 626, 105 → 631, 116
// → 641, 123 → 647, 126 → 772, 129 → 774. Any variant not listed, such as 0 or 50, gives -1.
int fieldTabCaptionEntry(int productVariant)
{
    const int v = productVariant;
    if (v >= 1 && v <= 27)
        return 623 + v;
    if (v == 100 || v == 101)
        return 526 + v;
    if (v == 102)
        return 770;
    if (v >= 103 && v <= 112)
        return 526 + v;
    if (v == 113)
        return 649;
    if (v >= 114 && v <= 120)
        return 525 + v;
    switch (v) {
    case 121:
        return 650;
    case 122:
        return 646;
    case 123:
    case 124:
        return 524 + v;
    case 125:
    case 126:
        return 646 + v;
    case 127:
        return 624;
    case 128:
    case 129:
        return 645 + v;
    case 130:
        return 775;
    case 131:
        return 623;
    default:
        return -1;
    }
}

PanelPlacement arrangePanel(ParGenPanel panel, const ParGenModel& model)
{
    // The product options decide the mobile, VPN and BACnet layouts, while cable DHCP decides
    // whether the PROFINET endpoint rows are enabled.
    const QString productCode = model.value(QStringLiteral("Select_Product_Code"));
    const ProductOptions options = GetOptionsFormProductCode(productCode);
    const bool cableDhcp = model.isChecked(QStringLiteral("Eth_Conn_DHCP_Cable"));
    // The panel stays visible unless a case below clears it; rows start empty, and each case fills
    // them.
    PanelPlacement placement{panel, true, {}};
    std::vector<RowPlacement>& rows = placement.rows;
    auto append = [&rows](const std::vector<RowPlacement>& more) { rows.insert(rows.end(), more.begin(), more.end()); };
    switch (panel) {
    case ParGenPanel::ProductCode:
        rows = ids({QStringLiteral("Select_Product_Code")});
        break;
    case ParGenPanel::EthernetInterfaces:
        rows = ids({QStringLiteral("Ethernet_Interfaces_Configuration")});
        if (separateInterfaces(model)) {
            append(ids({QStringLiteral("Ethernet_Interfaces_Internet"), QStringLiteral("Title_Eth0")}));
            append(ethernetBlockRows(model, QStringLiteral("Eth0")));
            append(ids({QStringLiteral("Title_Eth1")}));
            append(ethernetBlockRows(model, QStringLiteral("Eth1")));
        } else {
            // With a single interface, the Internet choice and the whole Eth1 block are left out,
            // and Title_Eth0 gets its second flag set.
            rows.push_back({QStringLiteral("Title_Eth0"), true});
            append(ethernetBlockRows(model, QStringLiteral("Eth0")));
        }
        break;
    case ParGenPanel::MqttBroker:
        rows = ids({QStringLiteral("MQTT_Broker_Port")});
        // The associated-interface choice shows only with separate interfaces.
        if (separateInterfaces(model))
            append(ids({QStringLiteral("MQTT_Broker_Associated_Interface")}));
        append(ids({QStringLiteral("MQTT_Broker_Client_Certificate"), QStringLiteral("MQTT_Broker_Client_Key"),
                    QStringLiteral("MQTT_Broker_CA_Certificate"), QStringLiteral("MQTT_Broker_Client_Persistence")}));
        break;
    case ParGenPanel::HttpRest:
        rows = ids({QStringLiteral("HTTP_REST_En_User_Pass")});
        if (model.isChecked(QStringLiteral("HTTP_REST_En_User_Pass")))
            append(ids({QStringLiteral("HTTP_REST_Username"), QStringLiteral("HTTP_REST_Password")}));
        append(ids({QStringLiteral("HTTP_REST_Protocol"), QStringLiteral("HTTP_REST_Use_Custom_Cert")}));
        if (model.isChecked(QStringLiteral("HTTP_REST_Use_Custom_Cert")))
            append(ids({QStringLiteral("HTTP_REST_TLS_Certificate"), QStringLiteral("HTTP_REST_TLS_Key")}));
        break;
    case ParGenPanel::Ntp:
        rows = ids({QStringLiteral("NTP_Server_URL")});
        break;
    case ParGenPanel::MobileInternet:
        // Visibility follows the product's cellular option, but the rows are still arranged.
        placement.visible = options.cellular;
        // Without eSIM, the physical-SIM check and all eSIM rows are left out; rows is still empty
        // at this point, so the append below starts the list.
        if (options.eSim)
            rows = ids({QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM")});
        append(ids({QStringLiteral("GSM_GPRS_PIN"), QStringLiteral("GSM_GPRS_APN"), QStringLiteral("GSM_GPRS_USERNAME"),
                    QStringLiteral("GSM_GPRS_PASSWORD"), QStringLiteral("GSM_GPRS_NETWORK_MODE")}));
        if (options.eSim)
            append(ids({QStringLiteral("GSM_GPRS_ENABLE_E_SIM"), QStringLiteral("GSM_GPRS_E_SIM_PIN"),
                        QStringLiteral("GSM_GPRS_E_SIM_APN"), QStringLiteral("GSM_GPRS_E_SIM_USERNAME"),
                        QStringLiteral("GSM_GPRS_E_SIM_PASSWORD")}));
        break;
    case ParGenPanel::Vpn:
        // The VPN panel's visibility follows the vpn option, and the associated interface shows
        // only while VPN_Enable is checked.
        placement.visible = options.vpn;
        rows = ids({QStringLiteral("VPN_Enable")});
        if (model.isChecked(QStringLiteral("VPN_Enable")))
            append(ids({QStringLiteral("VPN_Associated_Interface")}));
        break;
    case ParGenPanel::EthernetConnection:
        rows = ids({QStringLiteral("Eth_Conn_Device_Name"), QStringLiteral("Eth_Conn_DHCP_Cable")});
        // The Wi-Fi DHCP row is listed with both flags false; its element is AlwaysOff in the
        // element table.
        rows.push_back({QStringLiteral("Eth_Conn_DHCP_WiFi"), false, false});
        append(ids({QStringLiteral("Eth_Conn_Enable_DNS"), QStringLiteral("Eth_Conn_Primary_DNS"),
                    QStringLiteral("Eth_Conn_Secondary_DNS")}));
        break;
    case ParGenPanel::ModbusTcpMaster:
        rows = endpointRows(QStringLiteral("Modbus_TCP_Master_"), true,
                            {QStringLiteral("Modbus_TCP_Master_TimeOut"), QStringLiteral("Modbus_TCP_Master_Cyclic")});
        break;
    case ParGenPanel::ModbusTcpSlave:
        rows = endpointRows(QStringLiteral("Modbus_TCP_Slave_"), true,
                            {QStringLiteral("Modbus_TCP_Slave_Port"),
                             QStringLiteral("Modbus_TCP_Slave_Read_Input_Register")});
        break;
    case ParGenPanel::BacnetSlave:
        // IP products show the endpoint rows plus port, name and identifier; other products show
        // the serial rows. Both end with the description-limit check.
        if (isBacnetIp(productCode))
            rows = endpointRows(QStringLiteral("BACnet_"), true,
                                {QStringLiteral("BACnet_PORT"), QStringLiteral("BACnet_NAME_STA"),
                                 QStringLiteral("BACnet_DEV_IDE")});
        else
            rows = ids({QStringLiteral("BACnet_Ser_Baudrate"), QStringLiteral("BACnet_Ser_Parity"),
                        QStringLiteral("BACnet_Ser_NAME_STA"), QStringLiteral("BACnet_Ser_ID"),
                        QStringLiteral("BACnet_Ser_Max_Master"), QStringLiteral("BACnet_Ser_Max_Info_Frames"),
                        QStringLiteral("BACnet_Ser_DEV_IDE"), QStringLiteral("BACnet_Ser_Network")});
        append(ids({QStringLiteral("BACnet_Desc_Chars_Limit")}));
        break;
    case ParGenPanel::ProfinetDevice:
        // The PROFINET endpoint rows are disabled while cable DHCP is checked, whereas the Modbus
        // endpoints always pass true.
        rows = endpointRows(QStringLiteral("PROFINET_"), !cableDhcp,
                            {QStringLiteral("PROFINET_NAME_STA"), QStringLiteral("PROFINET_NB_IN"),
                             QStringLiteral("PROFINET_NB_OUT")});
        break;
    case ParGenPanel::ProfinetMaster:
        rows = endpointRows(QStringLiteral("PROFINET_Master_"), !cableDhcp,
                            {QStringLiteral("PROFINET_Master_NAME_STA")});
        break;
    }
    // A panel value outside the enumerators falls through with no rows and stays visible.
    return placement;
}

std::vector<PanelPlacement> arrangeParGen(const ParGenModel& model)
{
    std::vector<PanelPlacement> placements;
    // Yields one placement per panel, in parGenPanels order for the model's variant; each
    // arrangePanel call computes the product options again.
    for (const ParGenPanelSpec& definition : parGenPanels(model.productVariant()))
        placements.push_back(arrangePanel(definition.panel, model));
    return placements;
}

}  // namespace lumicor

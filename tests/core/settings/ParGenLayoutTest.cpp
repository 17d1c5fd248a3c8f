/*
 * Tests the panel layout of the ParGen settings. parGenPanels gives each variant's panel specs,
 * with a tab, number, object name and rows. arrangePanel places one panel for a model and returns
 * its visibility and rows, each with an id, an enabled flag and an alternate label. arrangeParGen
 * places every panel. The tests check which panels each variant gets, that every row refers to
 * elements the model holds, and how values such as the product code, interface configuration, DHCP
 * and check boxes change which rows are visible or enabled. They also check how variants map to
 * tab captions in the catalogue.
 */
#include "core/settings/ParGenLayout.h"

#include "core/texts/Catalogue.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

QStringList panelNames(int variant)
{
    QStringList names;
    for (const ParGenPanelSpec& definition : parGenPanels(variant))
        names << QStringLiteral("%1:%2.%3").arg(definition.tab).arg(definition.number).arg(definition.objectName);
    return names;
}

QStringList visibleRows(const ParGenModel& model, ParGenPanel panel)
{
    const PanelPlacement placement = arrangePanel(panel, model);
    QStringList ids;
    for (const RowPlacement& row : placement.rows)
        ids << row.id;
    // A hidden panel is reported as the single entry "hidden", so it is never confused with a
    // visible panel that has no rows.
    return placement.visible ? ids : QStringList{QStringLiteral("hidden")};
}

TEST(ParGenLayout, PanelsAndNumbersPerVariant)
{
    // Tab 0 holds the same six panels for every variant, except that the HTTP/REST group replaces
    // the MQTT broker in the second form. The second tab depends on the field protocol. Variants 0
    // and 131 have no second tab.
    const QString tab0M = QStringLiteral("0:1.CP_Select_Product_Code,0:2.CP_Ethernet_Interfaces,0:3.CP_MQTT_Broker,"
                                         "0:4.CP_NTP,0:5.CP_GSM_GPRS,0:6.CP_VPN");
    const QString tab0R = QString(tab0M).replace(QStringLiteral("CP_MQTT_Broker"), QStringLiteral("CP_HTTP_REST"));
    EXPECT_EQ(panelNames(9).join(','), tab0M + QStringLiteral(",1:1.CP_Ethernet_Connection,1:2.CP_BACnet_Slave"));
    EXPECT_EQ(panelNames(106).join(','), tab0R + QStringLiteral(",1:1.CP_Ethernet_Connection,1:2.CP_BACnet_Slave"));
    EXPECT_EQ(panelNames(6).join(','), tab0M + QStringLiteral(",1:1.CP_Ethernet_Connection,1:2.CP_Modbus_TCP_Master"));
    EXPECT_EQ(panelNames(104).join(','), tab0R + QStringLiteral(",1:1.CP_Ethernet_Connection,1:2.CP_Modbus_TCP_Slave"));
    EXPECT_EQ(panelNames(23).join(','), tab0M + QStringLiteral(",1:1.CP_Ethernet_Connection,1:2.CP_PROFINET"));
    EXPECT_EQ(panelNames(121).join(','), tab0R + QStringLiteral(",1:1.CP_Ethernet_Connection,1:2.CP_PROFINET_Master"));
    EXPECT_EQ(panelNames(0).join(','), tab0M);
    EXPECT_EQ(panelNames(131).join(','), tab0R);
}

TEST(ParGenLayout, EveryRowShowsElementsOfTheVariant)
{
    for (const int variant : {0, 6, 7, 9, 23, 27, 103, 104, 106, 121, 122}) {
        const ParGenModel model(variant, ParGenModel::Defaults::New);
        for (const ParGenPanelSpec& definition : parGenPanels(variant)) {
            for (const ParGenRow& row : definition.rows) {
                QStringList elements;
                // An address row stands for four elements, suffixed 1 to 4. A checked address also
                // needs its check element. A title row needs no element.
                if (row.kind == RowKind::Address || row.kind == RowKind::CheckedAddress) {
                    for (int n = 1; n <= 4; ++n)
                        elements << row.element + QString::number(n);
                } else if (row.kind != RowKind::Title) {
                    elements << row.element;
                }
                if (row.kind == RowKind::CheckedAddress)
                    elements << row.checkElement;
                for (const QString& element : elements)
                    EXPECT_TRUE(model.contains(element)) << variant << " " << element.toStdString();
            }
        }
        // Every placed row must come from the spec of the same panel for this variant. A row can
        // therefore not drift into another panel.
        for (const PanelPlacement& placement : arrangeParGen(model)) {
            const auto definition = parGenPanels(variant);
            for (const RowPlacement& row : placement.rows) {
                const bool known = std::any_of(definition.begin(), definition.end(), [&](const ParGenPanelSpec& panel) {
                    return panel.panel == placement.panel
                        && std::any_of(panel.rows.begin(), panel.rows.end(),
                                       [&](const ParGenRow& r) { return r.id == row.id; });
                });
                EXPECT_TRUE(known) << variant << " " << row.id.toStdString();
            }
        }
    }
}

TEST(ParGenLayout, ProductCodeDecidesMobileVpnAndBacnetRows)
{
    ParGenModel model(9, ParGenModel::Defaults::New);
    // An IP product code hides the mobile and VPN panels and shows the BACnet/IP rows.
    model.setValue(QStringLiteral("Select_Product_Code"), QStringLiteral("GW52M09-IP-B2"));
    EXPECT_EQ(visibleRows(model, ParGenPanel::MobileInternet), QStringList{QStringLiteral("hidden")});
    EXPECT_EQ(visibleRows(model, ParGenPanel::Vpn), QStringList{QStringLiteral("hidden")});
    EXPECT_EQ(visibleRows(model, ParGenPanel::BacnetSlave).join(','),
              QStringLiteral("BACnet_IP,BACnet_SM,BACnet_GAT,BACnet_PORT,BACnet_NAME_STA,BACnet_DEV_IDE,"
                             "BACnet_Desc_Chars_Limit"));

    // An E-VPN code shows both physical SIM and eSIM rows and switches BACnet to its serial rows.
    // VPN shows only its box until that box is checked.
    model.setValue(QStringLiteral("Select_Product_Code"), QStringLiteral("GW52M09-MSTP-N5T-E-VPN-B2"));
    EXPECT_EQ(visibleRows(model, ParGenPanel::MobileInternet).join(','),
              QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM,GSM_GPRS_PIN,GSM_GPRS_APN,GSM_GPRS_USERNAME,"
                             "GSM_GPRS_PASSWORD,GSM_GPRS_NETWORK_MODE,GSM_GPRS_ENABLE_E_SIM,GSM_GPRS_E_SIM_PIN,"
                             "GSM_GPRS_E_SIM_APN,GSM_GPRS_E_SIM_USERNAME,GSM_GPRS_E_SIM_PASSWORD"));
    EXPECT_EQ(visibleRows(model, ParGenPanel::Vpn).join(','), QStringLiteral("VPN_Enable"));
    model.setChecked(QStringLiteral("VPN_Enable"), true);
    EXPECT_EQ(visibleRows(model, ParGenPanel::Vpn).join(','), QStringLiteral("VPN_Enable,VPN_Associated_Interface"));
    EXPECT_EQ(visibleRows(model, ParGenPanel::BacnetSlave).join(','),
              QStringLiteral("BACnet_Ser_Baudrate,BACnet_Ser_Parity,BACnet_Ser_NAME_STA,BACnet_Ser_ID,"
                             "BACnet_Ser_Max_Master,BACnet_Ser_Max_Info_Frames,BACnet_Ser_DEV_IDE,BACnet_Ser_Network,"
                             "BACnet_Desc_Chars_Limit"));

    // Without "-E", the eSIM rows and the physical SIM box go away.
    model.setValue(QStringLiteral("Select_Product_Code"), QStringLiteral("GW52M09-MSTP-N5T-VPN-B2"));
    EXPECT_EQ(visibleRows(model, ParGenPanel::MobileInternet).join(','),
              QStringLiteral("GSM_GPRS_PIN,GSM_GPRS_APN,GSM_GPRS_USERNAME,GSM_GPRS_PASSWORD,GSM_GPRS_NETWORK_MODE"));
}

TEST(ParGenLayout, InterfacesConfigurationAndDhcpDecideTheEthernetRows)
{
    // The Missing defaults choose separate interfaces, so both Eth0 and Eth1 appear along with the
    // Internet row. MQTT then offers an associated interface.
    ParGenModel model(9, ParGenModel::Defaults::Missing);
    EXPECT_EQ(visibleRows(model, ParGenPanel::EthernetInterfaces).join(','),
              QStringLiteral("Ethernet_Interfaces_Configuration,Ethernet_Interfaces_Internet,Title_Eth0,"
                             "Ethernet_Interfaces_Eth0_En_DHCP,Ethernet_Interfaces_Eth0_IP,Ethernet_Interfaces_Eth0_SM,"
                             "Ethernet_Interfaces_Eth0_GAT,Ethernet_Interfaces_Eth0_DNS,Title_Eth1,"
                             "Ethernet_Interfaces_Eth1_En_DHCP,Ethernet_Interfaces_Eth1_IP,Ethernet_Interfaces_Eth1_SM,"
                             "Ethernet_Interfaces_Eth1_GAT,Ethernet_Interfaces_Eth1_DNS"));
    EXPECT_TRUE(visibleRows(model, ParGenPanel::MqttBroker).contains(QStringLiteral("MQTT_Broker_Associated_Interface")));

    // With a single interface and DHCP on, Eth1 and the Internet row go away, gateway and DNS give
    // way to HostName, and the title, IP and mask take their alternate labels, marked "*". The
    // MQTT associated interface is hidden.
    model.setValue(QStringLiteral("Ethernet_Interfaces_Configuration"), SingleInterface);
    model.setChecked(QStringLiteral("Ethernet_Interfaces_Eth0_En_DHCP"), true);
    const PanelPlacement single = arrangePanel(ParGenPanel::EthernetInterfaces, model);
    QStringList ids;
    for (const RowPlacement& row : single.rows)
        ids << row.id + (row.alternateLabel ? QStringLiteral("*") : QString());
    EXPECT_EQ(ids.join(','), QStringLiteral("Ethernet_Interfaces_Configuration,Title_Eth0*,"
                                            "Ethernet_Interfaces_Eth0_En_DHCP,Ethernet_Interfaces_Eth0_IP*,"
                                            "Ethernet_Interfaces_Eth0_SM*,Ethernet_Interfaces_Eth0_HostName"));
    EXPECT_FALSE(visibleRows(model, ParGenPanel::MqttBroker).contains(QStringLiteral("MQTT_Broker_Associated_Interface")));
}

TEST(ParGenLayout, ServerBoxesAndCableDhcp)
{
    ParGenModel server(106, ParGenModel::Defaults::New);
    // Username and password rows appear only when their box is checked, and the TLS certificate
    // and key rows likewise.
    EXPECT_EQ(visibleRows(server, ParGenPanel::HttpRest).join(','),
              QStringLiteral("HTTP_REST_En_User_Pass,HTTP_REST_Protocol,HTTP_REST_Use_Custom_Cert"));
    server.setChecked(QStringLiteral("HTTP_REST_En_User_Pass"), true);
    server.setChecked(QStringLiteral("HTTP_REST_Use_Custom_Cert"), true);
    EXPECT_EQ(visibleRows(server, ParGenPanel::HttpRest).join(','),
              QStringLiteral("HTTP_REST_En_User_Pass,HTTP_REST_Username,HTTP_REST_Password,HTTP_REST_Protocol,"
                             "HTTP_REST_Use_Custom_Cert,HTTP_REST_TLS_Certificate,HTTP_REST_TLS_Key"));

    // Once cable DHCP is checked, the first three PROFINET rows are disabled while the fourth
    // stays enabled.
    for (const int variant : {23, 27}) {
        ParGenModel model(variant, ParGenModel::Defaults::New);
        const ParGenPanel panel = variant == 23 ? ParGenPanel::ProfinetDevice : ParGenPanel::ProfinetMaster;
        EXPECT_TRUE(arrangePanel(panel, model).rows.front().enabled);
        model.setChecked(QStringLiteral("Eth_Conn_DHCP_Cable"), true);
        const PanelPlacement placement = arrangePanel(panel, model);
        for (size_t row = 0; row < 3; ++row)
            EXPECT_FALSE(placement.rows[row].enabled) << variant << " row " << row;
        EXPECT_TRUE(placement.rows[3].enabled);
    }
    // For variant 106 with the New defaults, the third connection row is WiFi DHCP, and it is
    // disabled.
    const PanelPlacement connection = arrangePanel(ParGenPanel::EthernetConnection, server);
    EXPECT_FALSE(connection.rows[2].enabled);
    EXPECT_EQ(connection.rows[2].id, QStringLiteral("Eth_Conn_DHCP_WiFi"));
}

TEST(ParGenLayout, SimBoxesExcludeEachOther)
{
    // Checking one SIM box unchecks the other, whichever of the two is checked last.
    ParGenModel model(7, ParGenModel::Defaults::New);
    model.setChecked(QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM"), true);
    model.setChecked(QStringLiteral("GSM_GPRS_ENABLE_E_SIM"), true);
    EXPECT_FALSE(model.isChecked(QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM")));
    model.setChecked(QStringLiteral("GSM_GPRS_ENABLE_PHYSICAL_SIM"), true);
    EXPECT_FALSE(model.isChecked(QStringLiteral("GSM_GPRS_ENABLE_E_SIM")));
}

TEST(ParGenLayout, TabCaptions)
{
    const Catalogue catalogue;
    // Each field variant maps to a catalogue entry for its tab caption. Different variants can
    // share a caption, such as 1 and 127.
    const std::pair<int, const char*> fieldCases[] = {
        {1, "Ethernet"},         {9, "BACnet Slave"},       {27, "PROFINET Master"}, {100, "Serial"},
        {101, "Modbus Master"},  {102, "Modbus Slave + SNIFFER"}, {103, "Modbus TCP Master"}, {112, "DMX"},
        {113, "EtherNet/IP Master"}, {114, "EtherNet/IP"}, {120, "PROFIBUS Slave"}, {121, "PROFINET Master"},
        {122, "PROFINET"},       {124, "SNMP Agent"},       {125, "OPC UA Client"},  {127, "Ethernet"},
        {129, "IEC61850 Server"}, {130, "MQTT"},            {131, "MQTT Broker"},
    };
    for (const auto& [variant, caption] : fieldCases)
        EXPECT_EQ(catalogue.text(fieldTabCaptionEntry(variant)), QLatin1String(caption)) << variant;
    // Variants without a field tab give -1 rather than a catalogue entry.
    for (const int none : {0, 28, 99, 132})
        EXPECT_EQ(fieldTabCaptionEntry(none), -1) << none;
    // The broker tab caption depends on the variant: variant 9 gives "MQTT Broker" and variant 106
    // gives "HTTP/REST".
    EXPECT_EQ(catalogue.text(brokerTabCaptionEntry(9)), QStringLiteral("MQTT Broker"));
    EXPECT_EQ(catalogue.text(brokerTabCaptionEntry(106)), QStringLiteral("HTTP/REST"));
}

}  // namespace
}  // namespace lumicor

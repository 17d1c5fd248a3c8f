/*
 * Tests network.json, which a variant 0 compilation writes from the Ethernet, cellular and NTP
 * elements of ParGen.xml. It also tests the two helpers that read the product code and the
 * interface configuration text. The interfaces object holds either one br0 entry named eth0-eth1
 * or separate eth0 and eth1 entries, plus usb0 when a SIM is enabled on a cellular product. Whole
 * documents are compared as text, so key order, escaping and which keys appear all matter.
 */
#include "CompileTestProject.h"

#include "core/compile/NetworkDocument.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

const QString network = QStringLiteral("network.json");

TEST(NetworkDocument, WithoutSettingsFileTheDefaultNetworkIsWritten)
{
    CompileTestProject project;
    ASSERT_TRUE(project.compile(0).ok());
    EXPECT_EQ(project.output(network),
              QByteArray(R"({"interface_combination":{"interfaces":{"eth0-eth1":{"dhcp":false,"gateway_metric":5,)"
                         R"("hostname":"","if_name":"br0","dns":"","gateway":"","ip_addresses":[{"ip":"192.168.2.206",)"
                         R"("sm":"255.255.255.0"}],"ip_if_no_lease":{"ip":"","sm":""},"name":"Ethernet","type":"ethernet"}},)"
                         R"("name":"Single Ethernet interface"},"ntp_server":"pool.ntp.org"})"
                         "\r\n"));
}

TEST(NetworkDocument, SeparateInterfacesWithDhcpGatewayAndDns)
{
    CompileTestProject project;
    project.writeParGen({
        {"Ethernet_Interfaces_Configuration", QStringLiteral(" separate ethernet INTERFACES ")},
        {"Ethernet_Interfaces_Eth0_En_DHCP", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth0_IP1", QStringLiteral("10")},
        {"Ethernet_Interfaces_Eth0_IP2", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth0_IP3", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth0_IP4", QStringLiteral("2")},
        {"Ethernet_Interfaces_Eth0_SM2", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth0_SM3", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth0_SM4", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth0_En_GAT", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth0_GAT1", QStringLiteral("10")},
        {"Ethernet_Interfaces_Eth0_En_DNS", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth0_DNS1", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth0_DNS2", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth0_DNS3", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth0_DNS4", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth0_HostName", QStringLiteral("host/a")},
        {"Ethernet_Interfaces_Eth1_IP1", QStringLiteral("172")},
        {"Ethernet_Interfaces_Eth1_IP2", QStringLiteral("16")},
        {"Ethernet_Interfaces_Eth1_IP3", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth1_En_GAT", QStringLiteral("1")},
        {"Ethernet_Interfaces_Eth1_GAT1", QStringLiteral("172")},
        {"Ethernet_Interfaces_Eth1_GAT2", QStringLiteral("16")},
        {"Ethernet_Interfaces_Eth1_GAT3", QStringLiteral("0")},
        {"Ethernet_Interfaces_Eth1_GAT4", QStringLiteral("254")},
        {"NTP_Server_URL", QStringLiteral("time.example")},
    });
    ASSERT_TRUE(project.compile(0).ok());
    // With DHCP on, eth0's static address moves to ip_if_no_lease and ip_addresses holds empty
    // strings. Its gateway stays empty because En_GAT is 0, although GAT1 is set. The four enabled
    // DNS parts join into 1.1.1.1.
    EXPECT_EQ(project.document(network),
              QStringLiteral(
                  R"({"interface_combination":{"interfaces":{)"
                  R"("eth0":{"address_methods":[],"cellular":null,"dhcp":true,"dns":"1.1.1.1","gateway":"","gateway_metric":5,)"
                  R"("hostname":"host\/a","if_name":"eth0","ip_addresses":[{"ip":"","sm":""}],)"
                  R"("ip_if_no_lease":{"ip":"10.0.0.2","sm":"255.0.0.0"},"name":"Ethernet 0","type":"ethernet"},)"
                  R"("eth1":{"address_methods":[],"cellular":"null","dhcp":false,"dns":"","gateway":"172.16.0.254",)"
                  R"("gateway_metric":5,"hostname":"","if_name":"eth1","ip_addresses":[{"ip":"172.16.0.11","sm":"255.255.255.0"}],)"
                  R"("ip_if_no_lease":{"ip":"","sm":""},"name":"Ethernet 1","type":"ethernet"}},)"
                  R"("name":"Separate Ethernet interfaces"},"ntp_server":"time.example"})"));
}

TEST(NetworkDocument, CellularInterfaceWithBothSims)
{
    CompileTestProject project;
    // An N5T product code with E offers both a SIM card and an eSIM; here only the eSIM is
    // switched on.
    project.writeParGen({
        {"Select_Product_Code", QStringLiteral("GW52M09-IP-N5T-E-B2")},
        {"GSM_GPRS_ENABLE_PHYSICAL_SIM", QStringLiteral("0")},
        {"GSM_GPRS_PIN", QStringLiteral("1234")},
        {"GSM_GPRS_APN", QStringLiteral("apn1")},
        {"GSM_GPRS_USERNAME", QStringLiteral("u1")},
        {"GSM_GPRS_PASSWORD", QStringLiteral("p1")},
        {"GSM_GPRS_NETWORK_MODE", QStringLiteral("4G Only")},
        {"GSM_GPRS_ENABLE_E_SIM", QStringLiteral("1")},
        {"GSM_GPRS_E_SIM_APN", QStringLiteral("apn2")},
    });
    ASSERT_TRUE(project.compile(0).ok());
    EXPECT_EQ(project.document(network),
              QStringLiteral(
                  R"({"interface_combination":{"interfaces":{"eth0-eth1":{"dhcp":false,"gateway_metric":5,"hostname":"",)"
                  R"("if_name":"br0","dns":"","gateway":"","ip_addresses":[{"ip":"192.168.0.10","sm":"255.255.255.0"}],)"
                  R"("ip_if_no_lease":{"ip":"","sm":""},"name":"Ethernet","type":"ethernet"},)"
                  R"("usb0":{"name":"Cellular","type":"cellular","if_name":"usb0","ip_addresses":[],"dhcp":true,)"
                  R"("cellular":{"active_sim":1,"sim":[{"type":"card","apn":"apn1","pin":"1234","username":"u1","password":"p1"},)"
                  R"({"type":"esim","apn":"apn2","pin":"","username":"","password":""}],"network_mode":"lte_only"},)"
                  R"("gateway_metric":5}},"name":"Mobile Internet"},"ntp_server":"pool.ntp.org"})"));
}

TEST(NetworkDocument, CellularOptionWithoutEnabledSimHasNoCellularInterface)
{
    CompileTestProject project;
    // The product offers cellular, but with the physical SIM off and no eSIM element no usb0 entry
    // is written. The combination keeps the name Mobile Internet all the same.
    project.writeParGen({{"Select_Product_Code", QStringLiteral("GW52M07-N5T-B2")},
                         {"GSM_GPRS_ENABLE_PHYSICAL_SIM", QStringLiteral("0")}});
    ASSERT_TRUE(project.compile(0).ok());
    const QString document = project.document(network);
    EXPECT_FALSE(document.contains(QStringLiteral("usb0")));
    EXPECT_TRUE(document.contains(QStringLiteral(R"("name":"Mobile Internet")")));
}

TEST(NetworkDocument, ProductOptionsAndInterfaceMode)
{
    // Codes match after trimming and regardless of case. GW52M07-E-B2 has E but no N5T and gets
    // neither option, and an MSTP code or a bare model gets no cellular.
    const struct {
        const char* code;
        bool cellular;
        bool eSim;
    } cases[] = {
        {"GW52M07-N5T-E-B2", true, true},  {"GW52M09-IP-N5T-B2", true, false}, {"GW52M09-MSTP-B2", false, false},
        {" gw52m07-n5t-e-vpn-b2 ", true, true}, {"GW52M07", false, false},     {"GW52M07-E-B2", false, false},
    };
    for (const auto& c : cases) {
        const SimOptions options = Get_Product_Options(QString::fromLatin1(c.code));
        EXPECT_EQ(options.cellular, c.cellular) << c.code;
        EXPECT_EQ(options.eSim, c.eSim) << c.code;
    }
    // The separate-interfaces text gives mode 0, and unknown text falls back to 1, the same as the
    // single-interface text.
    EXPECT_EQ(Get_Interface_Mode(QStringLiteral("Separate Ethernet Interfaces")), 0);
    EXPECT_EQ(Get_Interface_Mode(QStringLiteral("Single Ethernet Interface")), 1);
    EXPECT_EQ(Get_Interface_Mode(QStringLiteral("anything")), 1);
}

}  // namespace
}  // namespace lumicor::testing

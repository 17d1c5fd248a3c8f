/*
 * Tests the command-line "check" command on ParGen.xml. Each case writes a file whose Par_Gen root
 * holds the given elements and runs check with --variant on the project folder. The output must be
 * exactly one line, either "ok" or the first failing rule. The exit status must be 0 for ok and 1
 * for a failure. A second test covers a project without the file, and a call without --variant.
 */
#include "support/CliRunner.h"

#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

testing::CliRun check(const QStringList& arguments)
{
    // Every run is the "check" subcommand followed by the test's own arguments.
    return testing::runCli(QStringList{QStringLiteral("check")} + arguments);
}

TEST(ParGenCheckCommand, PrintsTheFirstFailingRuleOfEveryVariantGroup)
{
    struct Case {
        int variant;
        QByteArray settings;  // the elements inside Par_Gen; the others take their defaults
        const char* line;
    };
    // Only the first failing rule of a variant group is printed. For example, variant 9 with a bad
    // IP address and port 1 reports only the IP address. Serial BACnet rules apply only when the
    // product code selects an MSTP model.
    const Case cases[] = {
        {9, "", "ParGen.xml: ok"},
        {9, "<Ethernet_Interfaces_Eth0_IP1>x</Ethernet_Interfaces_Eth0_IP1><BACnet_PORT>1</BACnet_PORT>",
         "ParGen.xml: Error Ethernet Interfaces!! (Ethernet 0) IP Address 1 must be between 0 and 255"},
        {9, "<BACnet_PORT>10000</BACnet_PORT>",
         "ParGen.xml: Error BACnet!! PORT must be between 0 and 65535, and different from 10000 and 10001"},
        {9, "<Select_Product_Code>GW52M09-MSTP-B2</Select_Product_Code><BACnet_Ser_Max_Master>0</BACnet_Ser_Max_Master>",
         "ParGen.xml: Error BACnet!! Max Master must be between 1 and 127"},
        {0, "<MQTT_Broker_Client_Key>k.pem</MQTT_Broker_Client_Key>",
         "ParGen.xml: Error MQTT Broker!! Error in TLS Certificate, TLS Key and Client Authentication CA Certificate. "
         "The allowed combinations are, either all, or none, or TLS Certificate and TLS Key presents"},
        {6, "<Modbus_TCP_Master_Cyclic>10001</Modbus_TCP_Master_Cyclic>",
         "ParGen.xml: Error Modbus TCP Master!! Cyclic Delay must be between 0 and 10000ms"},
        {7, "<Modbus_TCP_Slave_IP4>10</Modbus_TCP_Slave_IP4>",
         "ParGen.xml: Error Modbus TCP Slave!! IP Address must be different from MQTT Broker IP Addresses"},
        {23, "<PROFINET_NB_OUT>1439</PROFINET_NB_OUT>",
         "ParGen.xml: Error PROFINET!! Number Bytes Output must be between 0 and 1438"},
        {27, "<PROFINET_Master_NAME_STA>Station</PROFINET_Master_NAME_STA>",
         "ParGen.xml: Error PROFINET Master!! Name of Station must be used only \"0\"..\"9\", \"a\"..\"z\", \"-\" and "
         "\".\" characters"},
        {106, "<HTTP_REST_En_User_Pass>1</HTTP_REST_En_User_Pass>",
         "ParGen.xml: Error HTTP/REST!! Username cannot be empty"},
        {103, "<Modbus_TCP_Master_TimeOut>-1</Modbus_TCP_Master_TimeOut>",
         "ParGen.xml: Error Modbus TCP Master!! TimeOut must be between 0 and 100000ms"},
        {122, "<PROFINET_SM1>256</PROFINET_SM1>", "ParGen.xml: Error PROFINET!! SUBNET Mask 1 must be between 0 and 255"},
    };
    for (const Case& c : cases) {
        QTemporaryDir project;
        testing::writeFile(project.filePath(QStringLiteral("ParGen.xml")), "<Par_Gen>" + c.settings + "</Par_Gen>");
        // Each case gets its own temporary project, so no file leaks from one case into the next.
        const testing::CliRun run = check({QStringLiteral("--variant"), QString::number(c.variant), project.path()});
        EXPECT_EQ(run.out, QString::fromUtf8(c.line) + QLatin1Char('\n')) << c.variant;
        // The expected status comes from the expected line itself: a line ending in ": ok" means
        // 0, and anything else means 1.
        EXPECT_EQ(run.status, QByteArray(c.line).endsWith(": ok") ? 0 : 1) << c.variant;
    }
}

TEST(ParGenCheckCommand, AProjectWithoutTheFileOrAMissingVariantIsNotAFailure)
{
    QTemporaryDir project;
    const testing::CliRun empty = check({QStringLiteral("--variant"), QStringLiteral("9"), project.path()});
    EXPECT_EQ(empty.status, 0);
    EXPECT_FALSE(empty.out.contains(QStringLiteral("ParGen.xml")));
    // Leaving out --variant gives status 2. This keeps a usage error apart from a rule failure,
    // which gives 1.
    EXPECT_EQ(check({project.path()}).status, 2);
}

}  // namespace
}  // namespace lumicor

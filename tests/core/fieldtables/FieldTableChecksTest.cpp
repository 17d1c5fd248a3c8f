#include "core/project/ProjectCheck.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

struct FieldTableChecks : ::testing::Test {
    FieldTableChecks()
    {
        testing::writeFile(dir.filePath("HTTP_REST_Server.xml"),
                           "<HTTP_REST_Server><row Enable=\"Y\" Endpoint=\"/a b\" Method=\"GET\" Template=\"\" "
                           "Mnemonic=\"\"/></HTTP_REST_Server>");
        testing::writeFile(dir.filePath("ModbusTCPM_SetAccess.xml"),
                           "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/><Modbus_Write/>"
                           "</PROFINET_Master_to_Modbus_TCP_Master>");
        testing::writeFile(dir.filePath("BACnet_Slave.xml"),
                           "<BACnet_to_Modbus><BACnet_in_Read><row Data_Type=\"Analog Input\" Eng_Unit=\"abc\" "
                           "Position=\"0\" Bit=\"\" Length=\"4\" Mnemonic=\"\"/></BACnet_in_Read><BACnet_in_Write/>"
                           "</BACnet_to_Modbus>");
    }
    QStringList check(int variant)
    {
        QStringList lines;
        for (const ProjectCheckResult& result : checkProject(dir.path(), variant, catalogue))
            lines << result.fileName + ": " + result.message;
        return lines;
    }

    QTemporaryDir dir;
    Catalogue catalogue;
};

TEST_F(FieldTableChecks, EachVariantChecksTheFilesItsStepsEdit)
{
    const QString http = "HTTP_REST_Server.xml: Error row 1!! Endpoints has invalid character";
    const QString bacnet = "BACnet_Slave.xml: Error row 1!! [BACnet in Read] Eng. Unit must be between 0 and 65535";
    EXPECT_EQ(check(103), (QStringList{http, "ModbusTCPM_SetAccess.xml: "}));
    EXPECT_EQ(check(101), (QStringList{http})) << "the Modbus step of 101 opens nothing";
    EXPECT_EQ(check(106), (QStringList{http, bacnet}));
    EXPECT_EQ(check(9), (QStringList{bacnet}));
    EXPECT_EQ(check(105), (QStringList{http})) << "the BACnet step of 105 opens nothing";
    EXPECT_EQ(check(6), QStringList()) << "no step row";
}

TEST_F(FieldTableChecks, UnreadableFileIsReported)
{
    testing::writeFile(dir.filePath("BACnet_Slave.xml"), "<BACnet_to_Modbus><BACnet_in_Read>");
    const QStringList lines = check(9);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("BACnet_Slave.xml: The file BACnet_Slave.xml cannot be read: ")) << lines[0].toStdString();
}

}  // namespace
}  // namespace lumicor

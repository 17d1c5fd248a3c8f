/*
 * Writes three MQTT project files into a temporary folder and runs the project check for variant
 * 9, which returns one result per file in a fixed order: broker, set-topic, then bridges. The
 * broker file holds one user whose only topic contains a '$'. The set-topic file is cut off before
 * its closing tags. The bridges file is well formed and empty. A second run with variant 103 must
 * return no results at all.
 */
#include "core/project/ProjectCheck.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(MqttProjectCheck, ChecksTheThreeFilesWithTheWindowsMessages)
{
    QTemporaryDir project;
    testing::writeFile(project.filePath("MQTTBroker.xml"),
                       "<MQTT_Users_Topics><MQTT_Users><MQTT_User Enable=\"TRUE\" UserName=\"\" Password=\"\" Mnemonic=\"\">"
                       "<MQTT_Topics><MQTT_Topic Enable=\"TRUE\" Topic=\"a/$b\" AccessType=\"Read\" Mnemonic=\"\"/>"
                       "</MQTT_Topics></MQTT_User></MQTT_Users></MQTT_Users_Topics>");
    // The tags are left open, so this file must fail to load instead of reaching the rule checks.
    testing::writeFile(project.filePath("MQTT_Set_Topic.xml"), "<MQTT_Set_Topic><MQTT_Publish><row Topic=\"t\"/>");
    testing::writeFile(project.filePath("MQTT_Bridges.xml"),
                       "<MQTT_Bridges_Topics><MQTT_Bridges/></MQTT_Bridges_Topics>");
    const Catalogue catalogue;

    const std::vector<ProjectCheckResult> results = checkProject(project.path(), 9, catalogue);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].fileName, "MQTTBroker.xml");
    // The user name is empty, which leaves two spaces after "User :"; the faulty topic is the
    // user's first and only row.
    EXPECT_EQ(results[0].message, QStringLiteral("User :  - Row Number : 1 - Error in Topic"));
    EXPECT_EQ(results[1].fileName, "MQTT_Set_Topic.xml");
    EXPECT_TRUE(results[1].message.startsWith(QStringLiteral("The file MQTT_Set_Topic.xml cannot be read")));
    EXPECT_EQ(results[2].fileName, "MQTT_Bridges.xml");
    // A file that passes still gets a result, with an empty message.
    EXPECT_EQ(results[2].message, QString());

    EXPECT_TRUE(checkProject(project.path(), 103, catalogue).empty()) << "series R has no MQTT steps";
}

}  // namespace
}  // namespace lumicor

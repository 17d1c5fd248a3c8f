/*
 * Drives the main window's update button against a project folder in a temporary program directory
 * and checks three outcomes. A good configuration opens the update window in its Ethernet mode and
 * writes the bin outputs. A failing compilation shows one error and writes nothing. A project
 * fault is reported before anything is compiled. The fixture puts fake message boxes into the
 * services before the window is built, so each box the step shows is recorded in boxes.shown.
 * clickUpdate arms a modal handler before the click, so the update window is caught and closed as
 * it opens.
 */
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/update/TFBoot.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

// The "Update Device" step compiles the open configuration; a failure is shown and ends it, a
// success opens the update window in its Ethernet mode.
class UpdateDeviceStep : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is constructed from services, so the window is built with the fake
        // boxes already in place.
        services.messageBoxes = &boxes;
        window = std::make_unique<MainWindow>(program.path(), 9, services);
        // Opening a configuration gives the state its project folder, which is read back so each
        // test writes its files where the step looks.
        window->context().state.openConfiguration(QStringLiteral("Plant"));
        projectFolder = window->context().state.projectFolder;
    }

    // Clicks the step; returns the update window if it opened (it is closed again at once).
    TFBoot* clickUpdate()
    {
        TFBoot* opened = nullptr;
        // The handler is armed before the click because the update window opens during it; closing
        // it at once lets the click return, and the pointer is kept only for inspection.
        onNextModal([&opened](QWidget* modal) {
            opened = qobject_cast<TFBoot*>(modal);
            modal->close();
        });
        clickButton();
        // Runs the events still queued after the click, so the step has finished before its
        // results are checked.
        QCoreApplication::processEvents();
        return opened;
    }

    void clickButton()
    {
        auto* button = window->findChild<QAbstractButton*>(QStringLiteral("Btn_CreateBin"));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    bool output(const char* name) const
    {
        // Only a regular file under the project's bin folder counts; a folder of that name reads
        // as missing.
        return QFileInfo(projectFolder + QStringLiteral("/bin/") + QLatin1String(name)).isFile();
    }

    QTemporaryDir program;
    FakeMessageBoxes boxes;
    Services services;
    std::unique_ptr<MainWindow> window;
    QString projectFolder;
};

TEST_F(UpdateDeviceStep, SuccessfulCompilationOpensTheUpdateWindow)
{
    writeFile(projectFolder + QStringLiteral("/ParGen.xml"),
              "<Par_Gen><Select_Product_Code>GW52M09-MSTP-N5T-B2</Select_Product_Code></Par_Gen>");
    const TFBoot* boot = clickUpdate();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->Form_Type, TFBoot::Ethernet);
    EXPECT_EQ(boot->BACnetType, 1);
    // Success shows no message box at all, so any warning would also fail the test.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(output("network.json"));
    EXPECT_TRUE(output("bank1.bin"));
    EXPECT_TRUE(output("bank2.bin"));
}

TEST_F(UpdateDeviceStep, CompilationFailureIsShownAsAnError)
{
    // The windows take a rules file without its publish list; the compilation does not.
    writeFile(projectFolder + QStringLiteral("/MQTT_Set_Topic.xml"), "<MQTT_Set_Topic/>");
    // A null result means no update window opened: the error ended the step.
    EXPECT_EQ(clickUpdate(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error in MQTT Client JSon\n")));
    EXPECT_FALSE(output("network.json")) << "a failed compilation writes nothing";
    EXPECT_FALSE(output("bank1.bin"));
}

TEST_F(UpdateDeviceStep, ProjectFaultStopsBeforeCompilingAndNamesTheWindow)
{
    writeFile(projectFolder + QStringLiteral("/MQTTBroker.xml"), "<MQTT_Users_Topics>");
    writeFile(projectFolder + QStringLiteral("/MQTT_Bridges.xml"),
              "<MQTT_Bridges_Topics><MQTT_Bridges><MQTT_Bridge Address=\"10.0.0.1\" Port=\"70000\""
              " Version=\"MQTTV311\" CleanSession=\"TRUE\" KeepAlive=\"60\" Retain=\"FALSE\" Unsecure=\"FALSE\""
              " RemoteIDClient=\"gw\" User=\"\" Password=\"\" EnTLS=\"FALSE\" CACert=\"\" ClientCert=\"\""
              " PrivateKey=\"\" Mnemonic=\"\"><MQTT_Topics/></MQTT_Bridge></MQTT_Bridges></MQTT_Bridges_Topics>");
    EXPECT_EQ(clickUpdate(), nullptr);
    // Both a broker fault and a bridge fault are on disk, yet only the broker's is reported.
    ASSERT_EQ(boxes.shown.size(), 1u) << "only the first fault is shown";
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    const QString& text = boxes.shown[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("MQTTBroker.xml"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"MQTT Broker\""))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Bridge"))) << text.toStdString();
    EXPECT_FALSE(output("network.json")) << "nothing is compiled";

    // Removing the broker file exposes the next fault, the bridge's port of 70000, which is above
    // 65535; the record is cleared first so only this click's box is counted.
    boxes.shown.clear();
    QFile::remove(projectFolder + QStringLiteral("/MQTTBroker.xml"));
    EXPECT_EQ(clickUpdate(), nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Error Bridge 1!! Port must be between 0 and 65535")));
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("\"Set MQTT Bridges\"")));
    EXPECT_FALSE(output("network.json"));
}

}  // namespace
}  // namespace lumicor::testing

#include "NetworkTestDevice.h"
#include "support/TestFiles.h"

#include "core/profinet/network/NetworkEditing.h"
#include "core/profinet/network/ProjectGsdml.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

using testing::networkTestDevice;
using testing::networkTestGsdml;

TEST(NetworkEditing, NameOfStationAndAddressAreCheckedBeforeTheyAreStored)
{
    const Catalogue catalogue;
    TPROFINET_Device device;
    EXPECT_EQ(setNameOfStation(device, QString(31, QLatin1Char('a')), catalogue), QString());
    EXPECT_EQ(setNameOfStation(device, QString(32, QLatin1Char('b')), catalogue),
              QStringLiteral("PROFINET Name of Station must have 31 characters or less"));
    EXPECT_EQ(device.FNameOfStation, QString(31, QLatin1Char('a')));
    EXPECT_EQ(setIpAddress(device, QStringLiteral("192.168.1.1"), catalogue), QString());
    EXPECT_EQ(setIpAddress(device, QStringLiteral("192.168.1.256"), catalogue),
              QStringLiteral("IP Address must be Valid (Ex. 192.168.1.112)"));
    EXPECT_EQ(device.FIPAddress, QStringLiteral("192.168.1.1"));
}

TEST(NetworkEditing, TheNetworkHoldsAtMostTenDevices)
{
    const Catalogue catalogue;
    ProfinetNetwork network;
    for (int index = 0; index < 9; ++index)
        network.push_back(std::make_unique<TPROFINET_Device>());
    EXPECT_EQ(addDeviceRefusal(network, catalogue), QString());
    network.push_back(std::make_unique<TPROFINET_Device>());
    EXPECT_EQ(addDeviceRefusal(network, catalogue), QStringLiteral("Error!! Maximun number devices are already present"));
}

// Update times 0..2 run on send clock 8, 3..5 on 32; a refused time on the other clock leaves
// the clock and the ratio of the time chosen before.
TEST(NetworkEditing, RefusedUpdateTimeKeepsTheDeviceTiming)
{
    const Catalogue catalogue;
    auto device = networkTestDevice(networkTestGsdml(QStringLiteral("0..3"), QStringLiteral("8 32")));
    ASSERT_TRUE(device);
    ASSERT_EQ(chooseUpdateTime(*device, 4, 0, catalogue).message, QString());
    const TimingChoice refused = chooseUpdateTime(*device, 0, 0, catalogue);
    EXPECT_EQ(refused.message, QStringLiteral("Update Time must be major or equal to 2"));
    EXPECT_FALSE(refused.focusAnswer);
    EXPECT_EQ(device->FUpdateTime, 4);
    EXPECT_EQ(device->FSendClock, 32);
    EXPECT_EQ(device->FReductionRadio, 2);
}

TEST(NetworkEditing, AnswerTimeFollowsTheUpdateTimeAndIsLimitedTo1920Ms)
{
    const Catalogue catalogue;
    auto device = networkTestDevice(networkTestGsdml(QStringLiteral("0..3"), QStringLiteral("32"), QStringLiteral("1 16")));
    ASSERT_TRUE(device);
    EXPECT_EQ(answerTimeText(*device), QStringLiteral("3"));
    // 16 ms with the factor 121 (index 118): taken, but the answer time is too long.
    const TimingChoice update = chooseUpdateTime(*device, 1, 118, catalogue);
    EXPECT_EQ(device->FUpdateTime, 1);
    EXPECT_EQ(update.answerText, QStringLiteral("1936"));
    EXPECT_EQ(update.message, QStringLiteral("Answer Time must be lower or equal to 1920"));
    EXPECT_TRUE(update.focusAnswer);

    const TimingChoice refused = chooseAnswerTime(*device, 118, catalogue);
    EXPECT_EQ(refused.message, QStringLiteral("Answer Time must be lower or equal to 1920"));
    EXPECT_EQ(device->FAnswerTime, 0);
    const TimingChoice taken = chooseAnswerTime(*device, 117, catalogue);
    EXPECT_EQ(taken.message, QString());
    EXPECT_EQ(taken.answerText, QStringLiteral("1920"));
    EXPECT_EQ(device->FAnswerTime, 117);
    EXPECT_EQ(answerFactorChoices().size(), 253);
    EXPECT_EQ(answerFactorChoices().at(117), QStringLiteral("120"));
}

TEST(NetworkEditing, AddingFromTheCatalogueCopiesTheDescriptionIntoTheProject)
{
    QTemporaryDir catalogue;
    QTemporaryDir project;
    const QString source = catalogue.filePath(QStringLiteral("GSDML-net.xml"));
    testing::writeFile(source, networkTestGsdml());
    const AddedDevice added = addDeviceFromCatalogue(project.path(), source, QStringLiteral("T_Dap"),
                                                     QStringLiteral("Net head"), QStringLiteral("CAT_Head"));
    ASSERT_TRUE(added.device) << added.reason.toStdString();
    EXPECT_TRUE(QFileInfo::exists(projectGsdmlFolder(project.path()) + QStringLiteral("/GSDML-net.xml")));
    EXPECT_EQ(added.device->FNameOfStation, QStringLiteral("ACME-NET"));
    EXPECT_EQ(added.device->SlotList.size(), 5u);
    EXPECT_EQ(deviceListRow(*added.device, 0),
              (QStringList{"0", "Acme Devices", "I/O", "Acme IO", "ACME-NET", ""}));

    testing::writeFile(source, "<ISO15745Profile/>");
    const AddedDevice broken = addDeviceFromCatalogue(project.path(), source, {}, QStringLiteral("Net head"), {});
    EXPECT_FALSE(broken.device);
    EXPECT_TRUE(broken.reason.contains(QStringLiteral("cannot be decoded"))) << broken.reason.toStdString();
}

}  // namespace
}  // namespace lumicor::profinet

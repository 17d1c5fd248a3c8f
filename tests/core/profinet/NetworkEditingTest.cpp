/*
 * Tests the editing helpers behind the network window. It covers the checked setters for station
 * name and IP address, the ten-device limit, update and answer time choices derived from the
 * description's send clocks and reduction ratios, copying a device, and adding a device from a
 * description file. The helpers report refusals as message text, where empty means the value was
 * taken. A refused value leaves the device's stored settings as they were.
 */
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
using testing::slotNumbered;

TEST(NetworkEditing, NameOfStationAndAddressAreCheckedBeforeTheyAreStored)
{
    const Catalogue catalogue;
    TPROFINET_Device device;
    // 31 characters is the longest name accepted.
    EXPECT_EQ(setNameOfStation(device, QString(31, QLatin1Char('a')), catalogue), QString());
    EXPECT_EQ(setNameOfStation(device, QString(32, QLatin1Char('b')), catalogue),
              QStringLiteral("PROFINET Name of Station must have 31 characters or less"));
    // The refused 32-character name did not replace the earlier one.
    EXPECT_EQ(device.FNameOfStation, QString(31, QLatin1Char('a')));
    EXPECT_EQ(setIpAddress(device, QStringLiteral("192.168.1.1"), catalogue), QString());
    // 256 is outside the range of one address byte.
    EXPECT_EQ(setIpAddress(device, QStringLiteral("192.168.1.256"), catalogue),
              QStringLiteral("IP Address must be Valid (Ex. 192.168.1.112)"));
    EXPECT_EQ(device.FIPAddress, QStringLiteral("192.168.1.1"));
}

TEST(NetworkEditing, TheNetworkHoldsAtMostTenDevices)
{
    const Catalogue catalogue;
    ProfinetNetwork network;
    // Nine devices still leave room for a tenth.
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
    // The second and third arguments of networkTestGsdml are the send clocks and the reduction
    // ratios, as the named fields of the last table in this file show.
    auto device = networkTestDevice(networkTestGsdml(QStringLiteral("0..3"), QStringLiteral("8 32")));
    ASSERT_TRUE(device);
    // Arguments are the update time index, the answer factor index and the catalogue. Index 4 lies
    // on send clock 32 with ratio 2.
    ASSERT_EQ(chooseUpdateTime(*device, 4, 0, catalogue).message, QString());
    const TimingChoice refused = chooseUpdateTime(*device, 0, 0, catalogue);
    EXPECT_EQ(refused.message, QStringLiteral("Update Time must be major or equal to 2"));
    // The refusal concerns the update time, so the window is not sent to the answer field.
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
    // With stored factor index 0 (factor 3) at 1 ms, the answer time is 3 ms.
    EXPECT_EQ(answerTimeText(*device), QStringLiteral("3"));
    // 16 ms with the factor 121 (index 118): taken, but the answer time is too long.
    const TimingChoice update = chooseUpdateTime(*device, 1, 118, catalogue);
    // The update time is stored even though the answer time it implies is refused.
    EXPECT_EQ(device->FUpdateTime, 1);
    // 16 ms times factor 121 gives 1936 ms.
    EXPECT_EQ(update.answerText, QStringLiteral("1936"));
    EXPECT_EQ(update.message, QStringLiteral("Answer Time must be lower or equal to 1920"));
    // focusAnswer asks the window to move to the answer field, where the fault lies.
    EXPECT_TRUE(update.focusAnswer);

    const TimingChoice refused = chooseAnswerTime(*device, 118, catalogue);
    EXPECT_EQ(refused.message, QStringLiteral("Answer Time must be lower or equal to 1920"));
    // The refused factor is not stored, so the text shows 16 ms times the stored factor 3.
    EXPECT_EQ(refused.answerText, QStringLiteral("48")) << "the stored factor 3 at 16 ms";
    EXPECT_EQ(device->FAnswerTime, 0);
    // Factor 120 at 16 ms gives exactly 1920 ms, which is still allowed.
    const TimingChoice taken = chooseAnswerTime(*device, 117, catalogue);
    EXPECT_EQ(taken.message, QString());
    EXPECT_EQ(taken.answerText, QStringLiteral("1920"));
    EXPECT_EQ(device->FAnswerTime, 117);
    // The 253 factors run from 3 to 255, so position i holds i + 3.
    EXPECT_EQ(answerFactorChoices().size(), 253);
    EXPECT_EQ(answerFactorChoices().at(117), QStringLiteral("120"));
}

TEST(NetworkEditing, ACopyHasTheSameChoicesANameOfItsOwnAndNoAddress)
{
    ProfinetNetwork network;
    network.push_back(networkTestDevice(networkTestGsdml()));
    TPROFINET_Device& source = *network.front();
    source.FNameOfStation = QStringLiteral("plc-io");
    source.FIPAddress = QStringLiteral("192.168.1.10");
    source.FResetDataOnFail = true;
    // The index is checked against the description's timing before it is stored.
    ASSERT_TRUE(source.CheckUpdateTime(2));
    source.FUpdateTime = 2;
    TPROFINET_Slot& slot1 = *testing::slotNumbered(source, 1);
    // The first module slot 1 offers, which later checks show is module A.
    slot1.selectModule(slot1.ModulesList[0]);
    slot1.SubSlotList[0].FMnemonic = QStringLiteral("inputs");
    slotNumbered(source, 2)->SubSlotList[2].ParametersList[0].Parameters_List[0].FValue = QStringLiteral("3");

    // copyForNetwork copies the device at index 0. The copy gets a station name not yet in the
    // network, made by appending -2, and an empty address.
    std::unique_ptr<TPROFINET_Device> copy = copyForNetwork(network, 0);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->FNameOfStation, QStringLiteral("plc-io-2"));
    EXPECT_TRUE(copy->FIPAddress.isEmpty());
    EXPECT_TRUE(copy->FResetDataOnFail);
    EXPECT_EQ(copy->FUpdateTime, 2);
    // The copy is built on the same description.
    EXPECT_EQ(copy->GSDML(), source.GSDML());
    TPROFINET_Slot& copiedSlot1 = *testing::slotNumbered(*copy, 1);
    ASSERT_TRUE(copiedSlot1.Selected_Module);
    EXPECT_EQ(copiedSlot1.Selected_Module->FID, QStringLiteral("MOD_A"));
    // The modules are new objects, not pointers into the source device.
    EXPECT_NE(copiedSlot1.Selected_Module, slot1.Selected_Module) << "the copy's own modules";
    EXPECT_EQ(copiedSlot1.SubSlotList[0].FMnemonic, QStringLiteral("inputs"));
    EXPECT_EQ(slotNumbered(*copy, 2)->SubSlotList[2].ParametersList[0].Parameters_List[0].FValue, QStringLiteral("3"));

    network.clear();  // the copy does not depend on the source
    EXPECT_EQ(copiedSlot1.Selected_Module->FName, QStringLiteral("Mixed module"));
    // The question uses the number given and nothing from a network.
    EXPECT_EQ(deleteDeviceQuestion(3, Catalogue()), QStringLiteral("Are you sure to delete the Device # 3?"));
}

TEST(NetworkEditing, ANewDeviceStartsAtTheSmallestUpdateTimeItAllows)
{
    // Each case gives send clocks, ratios and minimum device interval, then the update time the
    // device should start at. The interval is in units of 31.25 µs, so 64 means 2 ms. In the
    // second case, clocks 8, 16 and 32 (0.25, 0.5 and 1 ms) with ratios up to 8 give 0.25 to 8 ms,
    // and the fastest time of at least 2 ms is clock 8 with ratio 8, index 3.
    const struct {
        const char* sendClocks;
        const char* ratios;
        const char* minimumInterval;
        int index;  // into UpdateTimeVal
        int sendClock;
        int ratio;
        QStringList choices;  // sorted, without repeats
        int shown;            // position among the choices
    } cases[] = {
        {"32", "1 2 4", "64", 1, 32, 2, {"1", "2", "4"}, 1},
        {"8 16 32", "1 2 4 8", "64", 3, 8, 8, {"0.25", "0.5", "1", "2", "4", "8"}, 3},
        {"8 16 32", "8 4 2 1", "64", 0, 8, 8, {"0.25", "0.5", "1", "2", "4", "8"}, 3},
        {"32", "1 2", "9999", 1, 32, 2, {"1", "2"}, 1},  // none allowed: the slowest
    };
    for (const auto& example : cases) {
        QByteArray gsdml = networkTestGsdml(QStringLiteral("0..3"), QLatin1String(example.sendClocks),
                                            QLatin1String(example.ratios));
        // Only the minimum interval is patched into the test description.
        gsdml.replace("MinDeviceInterval=\"64\"", QByteArray("MinDeviceInterval=\"") + example.minimumInterval + '"');
        auto device = networkTestDevice(gsdml);
        ASSERT_TRUE(device);
        startAtFastestUpdateTime(*device);
        EXPECT_EQ(device->FUpdateTime, example.index) << example.sendClocks << " / " << example.ratios;
        EXPECT_EQ(device->FSendClock, example.sendClock);
        EXPECT_EQ(device->FReductionRadio, example.ratio);
        // texts are sorted and without repeats; indexes maps each text back to its entry in
        // UpdateTimeVal, which the loop checks entry by entry.
        const UpdateTimeChoices choices = updateTimeChoices(*device);
        EXPECT_EQ(choices.texts, example.choices);
        EXPECT_EQ(updateTimeChoicePosition(choices, *device), example.shown);
        for (size_t position = 0; position < choices.indexes.size(); ++position)
            EXPECT_EQ(device->UpdateTimeVal[choices.indexes[position]], choices.texts[qsizetype(position)]);
    }
}

TEST(NetworkEditing, AddingFromTheCatalogueCopiesTheDescriptionIntoTheProject)
{
    QTemporaryDir catalogue;
    QTemporaryDir project;
    const QString source = catalogue.filePath(QStringLiteral("GSDML-net.xml"));
    testing::writeFile(source, networkTestGsdml());
    // Arguments are the project folder, the network so far (empty here), the description file and
    // the access point.
    const AddedDevice added = addDeviceFromCatalogue(project.path(), {}, source, testing::netHeadAccessPoint());
    ASSERT_TRUE(added.device) << added.reason.toStdString();
    EXPECT_TRUE(QFileInfo::exists(projectGsdmlFolder(project.path()) + QStringLiteral("/GSDML-net.xml")));
    EXPECT_EQ(added.device->FNameOfStation, QStringLiteral("acme-net")) << "ACME-NET made to follow the rules";
    EXPECT_EQ(added.device->SlotList.size(), 5u);
    EXPECT_EQ(added.device->FUpdateTime, 1) << "2 ms, the smallest its interval of 2 ms allows";
    EXPECT_EQ(added.device->FReductionRadio, 2);
    // The list row shows position, vendor, family, product, station name, address and the input
    // and output sizes.
    EXPECT_EQ(deviceListRow(*added.device, 0),
              (QStringList{"0", "Acme Devices", "I/O", "Acme IO", "acme-net", "", "3", "0"}));

    // A second one of the same description gets a name of its own.
    ProfinetNetwork network;
    // added is const, so the device is moved out through const_cast to put it in the network.
    network.push_back(std::move(const_cast<AddedDevice&>(added).device));
    const AddedDevice second = addDeviceFromCatalogue(project.path(), network, source, testing::netHeadAccessPoint());
    ASSERT_TRUE(second.device);
    EXPECT_EQ(second.device->FNameOfStation, QStringLiteral("acme-net-2"));

    // A file with only an empty root element gives no device and a reason instead.
    testing::writeFile(source, "<ISO15745Profile/>");
    const AddedDevice broken = addDeviceFromCatalogue(project.path(), {}, source, testing::netHeadAccessPoint());
    EXPECT_FALSE(broken.device);
    EXPECT_TRUE(broken.reason.contains(QStringLiteral("cannot be decoded"))) << broken.reason.toStdString();
}

}  // namespace
}  // namespace lumicor::profinet

/*
 * Tests how the PROFINET network model is built from GSDML descriptions. The model parses number
 * lists, looks up texts and value items by id, and fills a device's slots, subslots, submodules,
 * parameters and timing values. Most tests get a device from networkTestDevice over
 * networkTestGsdml and check the lists that reading produced. Others decode a document themselves
 * and call setGSDML before ReadInfoFromGSDML. One test sets a German default QLocale and switches
 * back to the C locale at its end.
 */
#include "GsdmlTestDocuments.h"
#include "NetworkTestDevice.h"

#include "core/profinet/network/GsdmlLookup.h"
#include "core/profinet/network/NumberList.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace lumicor::profinet {
namespace {

using testing::networkTestDevice;
using testing::networkTestGsdml;
using testing::slotNumbered;

// Collects subslot numbers in list order, so a whole subslot layout can be compared in one
// expectation.
std::vector<int> subslotNumbers(const TSubslotList& subslots)
{
    std::vector<int> numbers;
    for (const TPROFINET_Subslot& subslot : subslots)
        numbers.push_back(subslot.FSubslotNum);
    return numbers;
}

// The cases pin down the parser. Hex comes with a 0x or $ prefix. A reversed range such as 3..1, a
// negative number and a word each drop out alone. A malformed range ("5..x", "1..2..3", "..4") is
// dropped whole. A number above 65535 is dropped, and so is any range whose end passes it. An
// empty list gives no numbers.
TEST(NumberListTest, TakesNumbersAndRangesAndSkipsBadTokens)
{
    const struct {
        const char* list;
        std::vector<int> numbers;
    } cases[] = {
        {"0..3", {0, 1, 2, 3}},
        {"1 32768..32770", {1, 32768, 32769, 32770}},
        {"  2 x 3..1 -1 4..5 ", {2, 4, 5}},
        {"1  2", {1, 2}},
        {"0x10 $11", {16, 17}},
        {"5..x 1..2..3 ..4 7", {7}},
        {"65535 65536 0..70000", {65535}},
        {"", {}},
    };
    // The list text is streamed into the failure message, so a failing case names its input.
    for (const auto& example : cases)
        EXPECT_EQ(numberListValues(std::string_view(example.list)), example.numbers) << example.list;
}

// VI_B appears twice, and the second copy has no assignments. T_B also has two values. In both
// cases the first item must win, and an unknown text id comes back unchanged.
TEST(GsdmlLookupTest, TheFirstItemOfAnIdWinsAndUnknownTextIdsStayAsTheyAre)
{
    gsdml::TGSDML model;
    // The value and text lists are appended after the minimal access point, so the document
    // decodes as a whole description.
    ASSERT_TRUE(testing::decode(model, testing::gsdmlDocument(QLatin1String(testing::minimalAccessPoint) + QStringLiteral(R"(
<ValueList>
  <ValueItem ID="VI_B"><Assignments><Assign Content="1" TextId="T_B"/></Assignments></ValueItem>
  <ValueItem ID="VI_A"><Assignments><Assign Content="1" TextId="T_A"/></Assignments></ValueItem>
  <ValueItem ID="VI_B"/>
</ValueList>
<ExternalTextList><PrimaryLanguage>
  <Text TextId="T_B" Value="first B"/><Text TextId="T_A" Value="A"/><Text TextId="T_B" Value="second B"/>
</PrimaryLanguage></ExternalTextList>)"))));
    // The lookup is built once from the decoded model and then queried both by gsdml::TText and by
    // plain QString ids.
    const TGsdmlLookup lookup(model);
    EXPECT_EQ(lookup.text(gsdml::TText("T_B")), QStringLiteral("first B"));
    EXPECT_EQ(lookup.text(QStringLiteral("T_A")), QStringLiteral("A"));
    EXPECT_EQ(lookup.text(QStringLiteral("T_C")), QStringLiteral("T_C"));
    ASSERT_TRUE(lookup.valueItem(gsdml::TText("VI_B")));
    // One assignment proves the first VI_B was kept rather than the empty duplicate.
    EXPECT_EQ(lookup.valueItem(gsdml::TText("VI_B"))->AssignmentsList.size(), 1u);
    EXPECT_FALSE(lookup.valueItem(gsdml::TText("VI_C")));
}

// setGSDML alone presets FNameOfStation when FDeviceName matches a head in the description. A name
// that matches nothing leaves the station name, slots and update times empty, even after a full
// read. The send clock list then keeps its default of 32.
TEST(ProfinetDeviceTest, SettingTheDescriptionPresetsTheNameOfStationFromTheImplementationType)
{
    auto model = std::make_shared<gsdml::TGSDML>();
    ASSERT_TRUE(testing::decode(*model, networkTestGsdml()));
    TPROFINET_Device device;
    device.FDeviceName = QStringLiteral("Net head");
    device.setGSDML(model);
    EXPECT_EQ(device.FNameOfStation, QStringLiteral("ACME-NET"));

    TPROFINET_Device unnamed;
    unnamed.FDeviceName = QStringLiteral("No such head");
    unnamed.setGSDML(model);
    // The full read is run as well, to show that it also finds nothing for an unmatched name.
    unnamed.ReadInfoFromGSDML();
    EXPECT_TRUE(unnamed.FNameOfStation.isEmpty());
    EXPECT_TRUE(unnamed.SlotList.empty());
    EXPECT_TRUE(unnamed.UpdateTimeVal.isEmpty());
    EXPECT_EQ(unnamed.Values_SendClock, QList<qint32>{32});
}

// The expected slot numbers are 0, 1, 2, 3 and 5. Slot 0 is the fixed access point with DAP_1
// chosen. Its choice text is the name followed by the order number in parentheses.
TEST(ProfinetDeviceTest, SlotsComeFromThePhysicalListAndTheModuleReferences)
{
    auto device = networkTestDevice(networkTestGsdml());
    ASSERT_TRUE(device);
    std::vector<int> numbers;
    for (const TPROFINET_Slot& slot : device->SlotList)
        numbers.push_back(slot.FSlotNum);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 5}));
    EXPECT_EQ(device->ModulesList.size(), 3u);

    const TPROFINET_Slot& head = device->SlotList[0];
    EXPECT_TRUE(head.FFixed);
    ASSERT_TRUE(head.Selected_Module);
    EXPECT_EQ(head.Selected_Module->FID, QStringLiteral("DAP_1"));
    EXPECT_EQ(head.Selected_Module->choiceText(), QStringLiteral("Net head (NET-1)"));
    EXPECT_EQ(head.Selected_Module->FModuleIdentNumber, 0x100u);

    // Allowed in 1..3 and used in 2: offered in every slot, chosen in slot 2 only.
    const QString mixed = QStringLiteral("Mixed module (A-1)");
    // Slots 1 and 2 both list the mixed module as their only choice, and it sits at index 0.
    for (const int number : {1, 2}) {
        const TPROFINET_Slot* slot = slotNumbered(*device, number);
        EXPECT_FALSE(slot->FFixed);
        EXPECT_EQ(slot->ModNameList, QStringList{mixed}) << number;
        // GetIndexModule matches the full choice text, with the order number included.
        EXPECT_EQ(slot->GetIndexModule(mixed), 0);
    }
    // Slot 1 offers the module but has none chosen, so it gets no subslots. Slot 2 uses it and
    // gets subslots 1 to 3.
    EXPECT_FALSE(slotNumbered(*device, 1)->Selected_Module);
    EXPECT_TRUE(slotNumbered(*device, 1)->SubSlotList.empty());
    ASSERT_TRUE(slotNumbered(*device, 2)->Selected_Module);
    EXPECT_EQ(slotNumbered(*device, 2)->Selected_Module->FID, QStringLiteral("MOD_A"));
    EXPECT_EQ(subslotNumbers(slotNumbered(*device, 2)->SubSlotList), (std::vector<int>{1, 2, 3}));

    // Fixed in an existing slot: the only module and chosen, while the slot keeps the choices it had.
    const TPROFINET_Slot* fixed = slotNumbered(*device, 3);
    ASSERT_EQ(fixed->ModulesList.size(), 1u);
    EXPECT_EQ(fixed->Selected_Module->FID, QStringLiteral("MOD_B"));
    EXPECT_EQ(fixed->ModNameList, QStringList{mixed});
    EXPECT_FALSE(fixed->FFixed);

    // Allowed in a slot the access point does not list: a new slot offering it, nothing chosen.
    const TPROFINET_Slot* extra = slotNumbered(*device, 5);
    EXPECT_EQ(extra->ModNameList, QStringList{QStringLiteral("Spare module (C-1)")});
    EXPECT_FALSE(extra->Selected_Module);
    // The bare module name without its order number matches no entry, so the index is -1.
    EXPECT_EQ(extra->GetIndexModule(QStringLiteral("Spare module")), -1);
}

// The access point slot gets subslot 1 plus 32768 to 32770. The last one has no submodule, no name
// and is not fixed.
TEST(ProfinetDeviceTest, TheAccessPointSlotHoldsVirtualInterfaceAndPortSubslots)
{
    auto device = networkTestDevice(networkTestGsdml());
    ASSERT_TRUE(device);
    const TSubslotList& subslots = device->SlotList[0].SubSlotList;
    ASSERT_EQ(subslotNumbers(subslots), (std::vector<int>{1, 32768, 32769, 32770}));
    const struct {
        const char* name;
        bool fixed;
        const char* submodule;
    } expected[] = {{"Head", true, "SM_DAP"}, {"Interface", true, "IF"}, {"Port 1", true, "P1"}, {"", false, nullptr}};
    // The index walk over the expected table relies on the size check above, which limits it to
    // four entries.
    for (size_t index = 0; index < subslots.size(); ++index) {
        const TPROFINET_Subslot& subslot = subslots[index];
        EXPECT_EQ(subslot.FSubSlotName, QLatin1String(expected[index].name));
        EXPECT_EQ(subslot.FFixed, expected[index].fixed);
        // A null submodule entry marks the empty subslot. Its pointer checks are skipped.
        if (!expected[index].submodule) {
            EXPECT_FALSE(subslot.Selected_SubModule);
            continue;
        }
        ASSERT_TRUE(subslot.Selected_SubModule);
        EXPECT_EQ(subslot.Selected_SubModule->FID, QLatin1String(expected[index].submodule));
        EXPECT_EQ(subslot.SubmodulesList.size(), 1u);
        // The interface and ports take the API of the last virtual submodule.
        EXPECT_EQ(subslot.Selected_SubModule->FAPI, 5u);
    }
    EXPECT_EQ(subslots[1].Selected_SubModule->FName, QStringLiteral("Interface"));
    // The first port carries the flag that disallows parameterization for its submodule.
    EXPECT_TRUE(subslots[2].Selected_SubModule->FParameterizationDisallowed);
}

// Slot 2's subslots show three cases: a subslot that offers two submodules with one chosen, one
// that offers both with none chosen, and one added for a fixed submodule.
TEST(ProfinetDeviceTest, SubmodulesAreFixedAllowedAndUsedPerSubslot)
{
    auto device = networkTestDevice(networkTestGsdml());
    ASSERT_TRUE(device);
    const TSubslotList& subslots = slotNumbered(*device, 2)->SubSlotList;
    ASSERT_EQ(subslots.size(), 3u);
    EXPECT_EQ(subslots[0].FSubSlotName, QStringLiteral("Channel 1"));
    EXPECT_EQ(subslots[0].SubModNameList, (QStringList{QStringLiteral("Input byte"), QStringLiteral("Output word")}));
    ASSERT_TRUE(subslots[0].Selected_SubModule);
    EXPECT_EQ(subslots[0].Selected_SubModule->FID, QStringLiteral("SM_IN"));
    EXPECT_EQ(subslots[0].Selected_SubModule->FDataLenIn, 1);
    // GetIndexSubmodule returns the position of the name in SubModNameList, here the second entry.
    EXPECT_EQ(subslots[0].GetIndexSubmodule(QStringLiteral("Output word")), 1);
    EXPECT_EQ(subslots[1].SubModNameList.size(), 2);
    EXPECT_FALSE(subslots[1].Selected_SubModule);
    // Fixed in a subslot the module does not list: a new subslot (not fixed), chosen, with its
    // own copy of the record.
    EXPECT_FALSE(subslots[2].FFixed);
    ASSERT_TRUE(subslots[2].Selected_SubModule);
    EXPECT_EQ(subslots[2].Selected_SubModule->FID, QStringLiteral("SM_PARAM"));
    // The added subslot holds its own parameter group, with record index 7.
    ASSERT_EQ(subslots[2].ParametersList.size(), 1u);
    EXPECT_EQ(subslots[2].ParametersList[0].FInd, 7);

    // A virtual submodule of a module gives a fixed subslot with the submodule chosen.
    const TSubslotList& fixed = slotNumbered(*device, 3)->SubSlotList;
    ASSERT_EQ(fixed.size(), 1u);
    EXPECT_TRUE(fixed[0].FFixed);
    EXPECT_EQ(fixed[0].Selected_SubModule->FID, QStringLiteral("SM_B"));
    EXPECT_EQ(fixed[0].Selected_SubModule->FDataLenIn, 2);
}

// Walks the device's shared submodule list to find SM_OUT by its id.
TEST(ProfinetDeviceTest, ParametersCarryTheirRecordPlaceAndDiscreteChoices)
{
    auto device = networkTestDevice(networkTestGsdml());
    ASSERT_TRUE(device);
    const TPROFINET_Submodule* output = nullptr;
    for (const auto& submodule : device->SubmoduleList) {
        if (submodule->FID == QLatin1String("SM_OUT"))
            output = submodule.get();
    }
    ASSERT_TRUE(output);
    EXPECT_EQ(output->FDataLenOut, 2);
    ASSERT_EQ(output->ParametersList.size(), 1u);
    const TParametersGroup& group = output->ParametersList[0];
    EXPECT_EQ(group.FGroupName, QStringLiteral("Settings"));
    EXPECT_EQ(group.FInd, 2);
    EXPECT_EQ(group.FLength, 4);
    // The constant data is written as comma-separated hex bytes, and its four bytes match FLength.
    EXPECT_EQ(group.FDataConst, QStringLiteral("0x01,0x00,0x00,0x00"));
    ASSERT_EQ(group.Parameters_List.size(), 2u);

    const TParam& mode = group.Parameters_List[0];
    EXPECT_EQ(mode.FName, QStringLiteral("Mode"));
    EXPECT_EQ(mode.FByteOffset, 1);
    EXPECT_EQ(mode.FDefaultValue, QStringLiteral("1"));
    EXPECT_EQ(mode.FAllowedValues, QStringLiteral("0..1"));
    EXPECT_EQ(mode.FValue, QStringLiteral("1")) << "the default";
    // The discrete texts come from the value item's assignments in order. GetValueByDiscrete and
    // GetDiscreteByValue map between text and content.
    EXPECT_EQ(mode.DiscreteSL, (QStringList{QStringLiteral("Off"), QStringLiteral("On"), QStringLiteral("Many")}));
    EXPECT_EQ(mode.GetValueByDiscrete(QStringLiteral("On")), 1);
    EXPECT_EQ(mode.GetValueByDiscrete(QStringLiteral("Many")), 0);  // content that is no number counts 0
    EXPECT_EQ(mode.GetValueByDiscrete(QStringLiteral("Maybe")), -1);
    EXPECT_EQ(mode.GetDiscreteByValue(0), QStringLiteral("Off"));
    // A value with no matching assignment gives an empty text.
    EXPECT_TRUE(mode.GetDiscreteByValue(9).isEmpty());
    // A value item target that names no value item gives no choices and keeps the later records.
    EXPECT_TRUE(group.Parameters_List[1].DiscreteList.empty());

    // The last submodule in the list is a port that carries its own id, name and ident number.
    const TPROFINET_Submodule& port = *device->SubmoduleList.back();
    EXPECT_EQ(port.FID, QStringLiteral("PORT_X"));
    EXPECT_EQ(port.FName, QStringLiteral("Port 2"));
    EXPECT_EQ(port.FIdentNumber, 0x8002u);
    EXPECT_TRUE(port.FParameterizationDisallowed);
}

// Copying a slot duplicates its subslots and their parameter groups, but the copy still points at
// the same chosen module.
TEST(ProfinetDeviceTest, CopiesOfSlotsAndParameterGroupsAreDeep)
{
    auto device = networkTestDevice(networkTestGsdml());
    ASSERT_TRUE(device);
    TPROFINET_Slot& slot = *slotNumbered(*device, 2);
    const TPROFINET_Slot copy = slot;
    // The original is edited after the copy, so unchanged values in the copy prove it owns
    // separate data.
    slot.SubSlotList[2].ParametersList[0].Parameters_List[0].FValue = QStringLiteral("3");
    slot.SubSlotList[0].FMnemonic = QStringLiteral("edited");
    EXPECT_EQ(copy.SubSlotList[2].ParametersList[0].Parameters_List[0].FValue, QStringLiteral("0"));
    EXPECT_TRUE(copy.SubSlotList[0].FMnemonic.isEmpty());
    // The module's template subslots and the submodule's groups keep the description's values.
    EXPECT_EQ(slot.Selected_Module->SubslotsList[2].ParametersList[0].Parameters_List[0].FValue, QStringLiteral("0"));
    EXPECT_EQ(slot.SubSlotList[2].Selected_SubModule->ParametersList[0].Parameters_List[0].FValue, QStringLiteral("0"));
    EXPECT_EQ(copy.Selected_Module, slot.Selected_Module);
}

// Each send clock is combined with each ratio, and clock × ratio / 32 gives milliseconds. For
// example, 8×1 gives 0.25, 8×128 gives 32 and 16×1 gives 0.5. All ratios are listed per clock, in
// the order given.
TEST(ProfinetDeviceTest, UpdateTimesAreEverySendClockWithEveryRatio)
{
    const struct {
        const char* sendClocks;
        const char* ratios;
        QStringList times;
    } cases[] = {
        {"32", "1 2 4", {"1", "2", "4"}},
        {"8 16", "1 128", {"0.25", "32", "0.5", "64"}},
        {"32", "1..4", {}},  // a range gives no ratios, so no update time
        {"", "", {"2"}},  // empty lists keep 32 and 2
    };
    // Under the German default locale the decimal separator would be a comma. The expected "0.25"
    // shows that formatting ignores the default locale.
    QLocale::setDefault(QLocale(QLocale::German));
    for (const auto& example : cases) {
        auto device = networkTestDevice(networkTestGsdml(QStringLiteral("0..3"), QLatin1String(example.sendClocks),
                                                         QLatin1String(example.ratios)));
        ASSERT_TRUE(device);
        EXPECT_EQ(device->UpdateTimeVal, example.times) << example.sendClocks << " / " << example.ratios;
    }
    // Restores the C locale, so tests that run later format numbers as before.
    QLocale::setDefault(QLocale::c());
}

// The update time chosen by index must reach FMinDevInterval, in send clock units. Index 0 gives
// 32×1, which is below 64 and rejected. Index 1 gives 32×2 and is accepted, storing the clock and
// ratio.
TEST(ProfinetDeviceTest, UpdateTimeMustReachTheMinimumDeviceInterval)
{
    auto device = networkTestDevice(networkTestGsdml());
    ASSERT_TRUE(device);
    EXPECT_EQ(device->FMinDevInterval, 64);
    EXPECT_FALSE(device->CheckUpdateTime(0));
    EXPECT_TRUE(device->CheckUpdateTime(1));
    EXPECT_EQ(device->FSendClock, 32);
    EXPECT_EQ(device->FReductionRadio, 2);
    EXPECT_TRUE(device->CheckUpdateTime(2));
    EXPECT_EQ(device->FReductionRadio, 4);
    // Indexes outside the update time list are rejected and leave the stored ratio as it was.
    for (const int outside : {-1, 3}) {
        EXPECT_FALSE(device->CheckUpdateTime(outside));
        EXPECT_EQ(device->FReductionRadio, 4);
    }
}

// The answer time is the update time in ms times (index + 3). Index 0 at 1 ms gives 3. Index 117
// at 16 ms gives 16×120 = 1920, still valid. Index 118 gives 1936, which is over the limit.
TEST(ProfinetDeviceTest, AnswerTimeIsTheUpdateTimeTimesTheFactorUpTo1920Ms)
{
    auto device = networkTestDevice(networkTestGsdml(QStringLiteral("0..3"), QStringLiteral("32"),
                                                     QStringLiteral("1 16")));
    ASSERT_TRUE(device);
    const struct {
        int updateTime;
        int index;
        bool valid;
        double milliseconds;
    } cases[] = {{0, 0, true, 3}, {1, 117, true, 1920}, {1, 118, false, 1936}, {5, 0, false, 0}};
    for (const auto& example : cases) {
        device->FUpdateTime = example.updateTime;
        // The answer is preset to -1, so each case shows the call writes it even when it returns
        // false. The result is 0 for an update time index of 5.
        double answer = -1;
        EXPECT_EQ(device->CheckAnswerTime(example.index, answer), example.valid) << example.index;
        EXPECT_DOUBLE_EQ(answer, example.milliseconds);
    }
}

// The access point has no system-defined submodules. Reading still yields slots 0 to 4, but slot 0
// has no subslots and the timing lists keep their defaults.
TEST(ProfinetDeviceTest, AccessPointWithoutSystemDefinedSubmodulesKeepsTheDefaultTiming)
{
    auto model = std::make_shared<gsdml::TGSDML>();
    ASSERT_TRUE(testing::decode(*model, testing::gsdmlWithLists({})));
    TPROFINET_Device device;
    device.FDeviceName = QStringLiteral("Gateway head");
    device.setGSDML(model);
    device.ReadInfoFromGSDML();
    std::vector<int> numbers;
    for (const TPROFINET_Slot& slot : device.SlotList)
        numbers.push_back(slot.FSlotNum);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(device.SlotList[0].SubSlotList.empty());
    EXPECT_EQ(device.Values_SendClock, QList<qint32>{32});
    EXPECT_EQ(device.Values_ReductionRadio, QList<qint32>{2});
    EXPECT_EQ(device.UpdateTimeVal, QStringList{QStringLiteral("2")});
}

}  // namespace
}  // namespace lumicor::profinet

/*
 * Checks how the decoded GSDML model exposes modules, submodules and access points: data item byte
 * lengths, the input and output totals per submodule, mixed submodule kinds kept in document
 * order, and lookups by ID, by resolved name or by category. Each test decodes a document built by
 * the shared helpers into a fresh TGSDML. It then walks ProfileBody().ApplicationProcess,
 * dereferencing its optional lists only after the decode is asserted to succeed. Lookups return
 * pointers into the model's own lists, so the tests compare them by address against list elements.
 */
#include "GsdmlTestDocuments.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

using gsdml::TGSDML;
using testing::decode;
using testing::gsdmlDocument;
using testing::gsdmlWithLists;

// GetLenData uses FLength when it is nonzero and otherwise derives the size from FDataType, so
// Unsigned16 with length 4 gives 4. Sizes of types joined by '+' add up: Unsigned8+Unsigned8 gives
// 2. Names that are unknown or differ in letter case, such as VisibleString or unsigned8, give 0.
TEST(GsdmlModules, DataItemLengthFromLengthOrType)
{
    const struct {
        const char* type;
        quint16 length;
        int bytes;
    } cases[] = {
        {"Unsigned16", 4, 4},
        {"Unsigned8", 0, 1},
        {"Unsigned8+Unsigned8", 0, 2},
        {"Unipolar2.16", 0, 2},
        {"OctetString2+Unsigned8", 0, 3},
        {"TimeOfDay without date indication", 0, 4},
        {"Float32+Status8", 0, 5},
        {"TimeDifference with date indication", 0, 6},
        {"Date", 0, 7},
        {"TimeStampDifferenceShort", 0, 8},
        {"TimeStamp", 0, 12},
        {"TimeStampDifference", 0, 12},
        {"VisibleString", 0, 0},
        {"unsigned8", 0, 0},
        {"OctetString", 10, 10},
    };
    for (const auto& c : cases) {
        gsdml::TDataItem item;
        item.FDataType = c.type;
        item.FLength = c.length;
        // Streaming the type names the failing case, since all cases share one test.
        EXPECT_EQ(item.GetLenData(), c.bytes) << c.type;
    }
}

// An input's length is the sum of its data item lengths. Channels and bit data items are read into
// the model but add nothing to that total. A side that is absent reports 0.
TEST(GsdmlModules, InputAndOutputLengthsSumTheDataItems)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList>
  <SubmoduleItem ID="IO" SubmoduleIdentNumber="0x0010">
    <IOData>
      <Input Consistency="All items consistency">
        <DataItem DataType="Unsigned8" TextId="In1"><BitDataItem BitOffset="0" TextId="B0"/></DataItem>
        <Channel Number="1"><Data BitOffset="0" BitLength="8"/></Channel>
        <DataItem DataType="Float32+Status8" TextId="In2"/>
        <DataItem DataType="Integer16" TextId="In3"/>
      </Input>
    </IOData>
  </SubmoduleItem>
  <SubmoduleItem ID="Out"><IOData><Output><DataItem DataType="OctetString" Length="6"/></Output></IOData></SubmoduleItem>
</SubmoduleList>)"))));
    const auto& list = model.ProfileBody().ApplicationProcess.SubmoduleList->SubmoduleList;
    const auto& in = std::get<gsdml::TSubmoduleItem>(list[0]);
    // Unsigned8 (1) and Float32+Status8 (5) leave 2 for Integer16, giving 8.
    EXPECT_EQ(in.IOData.Get_Input(), 8);
    EXPECT_EQ(in.IOData.Get_Output(), 0);
    EXPECT_EQ(in.IOData.Input->FConsistency, QStringLiteral("All items consistency"));
    EXPECT_EQ(in.IOData.Input->DataItemList.size(), 3u);
    EXPECT_EQ(in.IOData.Input->DataItemList.front().BitDataItemList.size(), 1u);
    EXPECT_EQ(in.IOData.Input->ChannelList.front().Data.FBitLength, 8);
    const auto& out = std::get<gsdml::TSubmoduleItem>(list[1]);
    EXPECT_EQ(out.IOData.Get_Input(), 0);
    // The OctetString's Length attribute supplies the whole output of 6.
    EXPECT_EQ(out.IOData.Get_Output(), 6);
}

// The submodule list is one sequence of variants, so plain and port submodules stay interleaved as
// written instead of being grouped by kind.
TEST(GsdmlModules, SubmoduleListKeepsBothKindsInDocumentOrder)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList>
  <SubmoduleItem ID="S1"><IOData/></SubmoduleItem>
  <PortSubmoduleItem ID="P1" SubslotNumber="32769" TextId="Port1" MaxPortTxDelay="0x10">
    <MAUTypeList><MAUTypeItem Value="16"/></MAUTypeList>
  </PortSubmoduleItem>
  <SubmoduleItem ID="S2" RequiredSchemaVersion="V2.3"><IOData/></SubmoduleItem>
</SubmoduleList>)"))));
    const gsdml::TSubmoduleList& submodules = *model.ProfileBody().ApplicationProcess.SubmoduleList;
    ASSERT_EQ(submodules.SubmoduleList.size(), 3u);
    EXPECT_TRUE(std::holds_alternative<gsdml::TSubmoduleItem>(submodules.SubmoduleList[0]));
    const auto& port = std::get<gsdml::TPortSubmoduleItem>(submodules.SubmoduleList[1]);
    EXPECT_EQ(port.FSubslotNumber, 32769);
    // MaxPortTxDelay is written as 0x10 and reads as 16.
    EXPECT_EQ(port.FMaxPortTxDelay, 16);
    EXPECT_EQ(port.MAUTypeList.MAUTypeItemList.size(), 1u);
    EXPECT_EQ(std::get<gsdml::TSubmoduleItem>(submodules.SubmoduleList[2]).FRequiredSchemaVersion, QStringLiteral("V2.3"));

    // Get_SubmoduleItem searches both kinds by ID and returns the address of the matching variant.
    // The match is case-sensitive, so "s1" finds nothing although "S1" exists.
    EXPECT_EQ(submodules.Get_SubmoduleItem(QStringLiteral("P1")), &submodules.SubmoduleList[1]);
    EXPECT_EQ(submodules.Get_SubmoduleItem(QStringLiteral("s1")), nullptr);
}

TEST(GsdmlModules, ModuleWithVirtualAndUseableSubmodules)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlWithLists(QStringLiteral(R"(
<ModuleList>
  <ModuleItem ID="M1" ModuleIdentNumber="0x20" PhysicalSubslots="1..2">
    <ModuleInfo><Name TextId="ModName"/><InfoText TextId="ModInfo"/></ModuleInfo>
    <SubslotList><SubslotItem SubslotNumber="1" TextId="Sub1"/></SubslotList>
    <VirtualSubmoduleList>
      <VirtualSubmoduleItem ID="V1" SubmoduleIdentNumber="1"><IOData/></VirtualSubmoduleItem>
      <VirtualSubmoduleItem ID="V2" FixedInSubslots="2"><IOData/></VirtualSubmoduleItem>
    </VirtualSubmoduleList>
    <UseableSubmodules><SubmoduleItemRef SubmoduleItemTarget="S1" AllowedInSubslots="1..2"/></UseableSubmodules>
  </ModuleItem>
  <ModuleItem ID="M1"><ModuleInfo><Name TextId="Other"/><InfoText TextId="I"/></ModuleInfo></ModuleItem>
</ModuleList>)"))));
    const gsdml::TModuleList& modules = *model.ProfileBody().ApplicationProcess.ModuleList;
    // Both modules carry ID M1. The lookup returns the first one in document order, and an ID that
    // is absent gives nullptr.
    const gsdml::TModuleItem* module = modules.Get_ModuleItem(QStringLiteral("M1"));
    ASSERT_EQ(module, &modules.ModuleItemList.front());
    EXPECT_EQ(modules.Get_ModuleItem(QStringLiteral("M2")), nullptr);
    EXPECT_EQ(module->FModuleIdentNumber, 0x20u);
    const auto& virtuals = module->VirtualSubmoduleList->VirtualSubmoduleItelList;
    ASSERT_EQ(virtuals.size(), 2u);
    // V1 has no FixedInSubslots attribute and gets the initial value "1"; V2 keeps the value it
    // wrote.
    EXPECT_EQ(virtuals[0].FFixedInSubslots, QStringLiteral("1"));
    EXPECT_EQ(virtuals[1].FFixedInSubslots, QStringLiteral("2"));
    EXPECT_EQ(module->UseableSubmodules->SubmoduleItemRefList.front().FAllowedInSubslots, QStringLiteral("1..2"));
    // FName holds the text ID ModName, which the model's text list resolves to the
    // primary-language value from minimalTexts.
    EXPECT_EQ(model.GetString_ExternalTextList(module->ModuleInfo.FName), QStringLiteral("Eight inputs"));
}

// Past its module info, an access point ignores what its optional children report: a virtual
// submodule without IO data ends that list but not the access point or the decode.
TEST(GsdmlModules, AccessPointIgnoresFailingOptionalChildren)
{
    TGSDML model;
    const gsdml::TDecodeResult result = decode(model, gsdmlDocument(QStringLiteral(R"(
<DeviceAccessPointList><DeviceAccessPointItem ID="D">
  <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo>
  <IOConfigData/>
  <VirtualSubmoduleList>
    <VirtualSubmoduleItem ID="V1"><IOData/></VirtualSubmoduleItem>
    <VirtualSubmoduleItem ID="Broken"/>
    <VirtualSubmoduleItem ID="V3"><IOData/></VirtualSubmoduleItem>
  </VirtualSubmoduleList>
  <SystemDefinedSubmoduleList>
    <InterfaceSubmoduleItem ID="IF" SubslotNumber="32768" TextId="If">
      <ApplicationRelations><TimingProperties SendClock="8 16 32" ReductionRatio="1 2 4"/></ApplicationRelations>
    </InterfaceSubmoduleItem>
    <PortSubmoduleItem ID="Port1" SubslotNumber="32769"/>
  </SystemDefinedSubmoduleList>
  <SubslotList><SubslotItem SubslotNumber="1" TextId="First"/><SubslotItem SubslotNumber="1" TextId="Again"/></SubslotList>
</DeviceAccessPointItem></DeviceAccessPointList>)") + QLatin1String(testing::minimalTexts)));
    ASSERT_TRUE(result) << result.reason.toStdString();
    const gsdml::TDeviceAccessPointItem& dap =
        model.ProfileBody().ApplicationProcess.DeviceAccessPointList->DevAccPointItemList.front();
    // Reading stops at the Broken item, which lacks IOData, so V3 after it is dropped and only V1
    // remains. The system-defined submodules and subslots after that list are still read.
    ASSERT_EQ(dap.VirtualSubmoduleList->VirtualSubmoduleItelList.size(), 1u);
    const gsdml::TInterfaceSubmoduleItem& interface = dap.SystemDefinedSubmoduleList->InterfaceSubmoduleItem;
    EXPECT_EQ(interface.FSubslotNumber, 32768);
    EXPECT_EQ(interface.ApplicationRelationsIntSubItem->TimingProperties->FSendClock, QStringLiteral("8 16 32"));
    EXPECT_EQ(dap.SystemDefinedSubmoduleList->PortSubmoduleItemList.size(), 1u);
    // Subslot 1 appears twice and the first entry wins. The result is the TextId as written, not a
    // resolved text, and a subslot number missing from the list gives an empty string.
    EXPECT_EQ(dap.Get_SubslotName(1), QStringLiteral("First"));
    EXPECT_EQ(dap.Get_SubslotName(2), QString());
}

TEST(GsdmlModules, AccessPointLookupsByNameTextByTextIdAndCategory)
{
    // Template for one access point: %1 is its ID and %2 its CategoryRef text ID, filled in
    // separately for each item below.
    const QString accessPoint = QStringLiteral(R"(
<DeviceAccessPointItem ID="%1">
  <ModuleInfo CategoryRef="%2"><Name TextId="DapName"/><InfoText TextId="I"/></ModuleInfo><IOConfigData/>
</DeviceAccessPointItem>)");
    TGSDML model;
    // A and B share the name text ID DapName and differ only in category, CatIO versus CatGw,
    // which resolve to "I/O" and "Gateway".
    ASSERT_TRUE(decode(model, gsdmlDocument(QStringLiteral("<DeviceAccessPointList>%1%2</DeviceAccessPointList>")
                                                .arg(accessPoint.arg(QStringLiteral("A"), QStringLiteral("CatIO")),
                                                     accessPoint.arg(QStringLiteral("B"), QStringLiteral("CatGw")))
                                            + QStringLiteral(R"(
<ExternalTextList><PrimaryLanguage>
  <Text TextId="DapName" Value="Gateway head"/><Text TextId="CatIO" Value="I/O"/><Text TextId="CatGw" Value="Gateway"/>
</PrimaryLanguage></ExternalTextList>)"))));
    const gsdml::TDeviceAccessPointList& list = *model.ProfileBody().ApplicationProcess.DeviceAccessPointList;
    const auto* first = &list.DevAccPointItemList[0];
    const auto* second = &list.DevAccPointItemList[1];
    const QString name = QStringLiteral("Gateway head");
    // Get_DeviceAccessPointItem compares the name and category with resolved texts. An empty
    // category takes the first item with that name, and the category text Gateway selects B. The
    // raw ID CatGw matches nothing, and neither does a name that differs in letter case.
    EXPECT_EQ(list.Get_DeviceAccessPointItem(name, {}, model), first);
    EXPECT_EQ(list.Get_DeviceAccessPointItem(name, QStringLiteral("Gateway"), model), second);
    EXPECT_EQ(list.Get_DeviceAccessPointItem(name, QStringLiteral("CatGw"), model), nullptr);
    EXPECT_EQ(list.Get_DeviceAccessPointItem(QStringLiteral("gateway head"), {}, model), nullptr);
    // The ByID variant takes the name's text ID instead of its text, while the category is still a
    // resolved text, so passing the resolved name finds nothing.
    EXPECT_EQ(list.Get_DeviceAccessPointItemByID(QStringLiteral("DapName"), QStringLiteral("Gateway"), model), second);
    EXPECT_EQ(list.Get_DeviceAccessPointItemByID(name, {}, model), nullptr);
    // Get_Index_DevAccPointItem matches the item's ID attribute and returns -1 when none matches.
    EXPECT_EQ(list.Get_Index_DevAccPointItem(QStringLiteral("B")), 1);
    EXPECT_EQ(list.Get_Index_DevAccPointItem(QStringLiteral("C")), -1);
}

}  // namespace
}  // namespace lumicor

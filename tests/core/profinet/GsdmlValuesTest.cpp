/*
 * Checks how attribute text becomes numbers, booleans and floats, and what each field holds when
 * its attribute is absent or unreadable. parseWholeNumber is tested on its own, while the other
 * tests decode documents and read the resulting fields. Lenient fields fall back to a fixed value
 * on bad text, whereas strict ones fail their element. Whether that failure reaches the decode
 * result depends on whether the parent checks the child's outcome.
 */
#include "GsdmlTestDocuments.h"
#include "core/profinet/gsdml/GsdmlNumbers.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

using gsdml::TGSDML;
using testing::decode;
using testing::gsdmlDocument;
using testing::gsdmlWithLists;

// parseWholeNumber reads decimal, or hexadecimal after 0x, 0X, x or $, and allows a sign and
// leading spaces. It returns nothing for trailing spaces, empty text, a bare prefix, stray
// letters, ranges or a value beyond qint64. The largest qint64 still parses.
TEST(GsdmlValues, WholeNumbersInDecimalAndHexadecimal)
{
    const struct {
        std::string_view text;
        std::optional<qint64> value;
    } cases[] = {
        {"10", 10},          {"0x10", 16},      {"0X1f", 31},        {"x10", 16},     {"$10", 16},
        {"   42", 42},       {"-5", -5},        {"+7", 7},           {"42 ", {}},     {"", {}},
        {"0x", {}},          {"12a", {}},       {"ABC", {}},         {"1..4", {}},    {"99999999999999999999", {}},
        {"0x7FFFFFFFFFFFFFFF", 0x7FFFFFFFFFFFFFFF},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gsdml::parseWholeNumber(c.text), c.value) << c.text;
}

// Module ident numbers: hexadecimal, letters (fallback) and absent (initial value) on modules
// and access points, whose initial values differ.
TEST(GsdmlValues, IdentNumbersTakeFallbackOrInitialValue)
{
    // 4294967296 is one past the quint32 range and takes the fallback 1, like text that does not
    // parse. Without the attribute, a module starts at 1 and an access point at 0.
    const struct {
        const char* attribute;
        quint32 module;
        quint32 accessPoint;
    } cases[] = {
        {R"(ModuleIdentNumber="0x10")", 16, 16},
        {R"(ModuleIdentNumber="ABCDEFGH")", 1, 1},
        {"", 1, 0},
        {R"(ModuleIdentNumber="4294967296")", 1, 1},
    };
    for (const auto& c : cases) {
        // The same %1 goes into both the access point and the module, and the empty case leaves
        // only a space in each tag.
        const QString document = QStringLiteral(R"(
<DeviceAccessPointList><DeviceAccessPointItem ID="D" %1>
  <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo><IOConfigData/>
</DeviceAccessPointItem></DeviceAccessPointList>
<ModuleList><ModuleItem ID="M" %1><ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo></ModuleItem></ModuleList>
)").arg(QLatin1String(c.attribute));
        TGSDML model;
        ASSERT_TRUE(decode(model, gsdmlDocument(document + QLatin1String(testing::minimalTexts))));
        const gsdml::TApplicationProcess& process = model.ProfileBody().ApplicationProcess;
        EXPECT_EQ(process.ModuleList->ModuleItemList.front().FModuleIdentNumber, c.module) << c.attribute;
        EXPECT_EQ(process.DeviceAccessPointList->DevAccPointItemList.front().FModuleIdentNumber, c.accessPoint)
            << c.attribute;
    }
}

// Only "true" in any letter case counts as true, and a trailing space is tolerated. "1" and "yes"
// are false, and an absent attribute keeps the initial value true.
TEST(GsdmlValues, BooleansAreTrueOnlyForTrueInAnyCase)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList>
  <SubmoduleItem ID="S"><IOData/>
    <RecordDataList>
      <ParameterRecordDataItem Index="1" Length="1">
        <Ref ID="a" Changeable="true " Visible="True"/>
        <Ref ID="b" Changeable="1" Visible="yes"/>
        <Ref ID="c"/>
      </ParameterRecordDataItem>
    </RecordDataList>
  </SubmoduleItem>
</SubmoduleList>)"))));
    const auto& submodule = std::get<gsdml::TSubmoduleItem>(
        model.ProfileBody().ApplicationProcess.SubmoduleList->SubmoduleList.front());
    const auto& refs = submodule.RecordDataList->ParameterRecordDataItemList.front().RecordDataReferenceList;
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_TRUE(refs[0].FChangeable);
    EXPECT_TRUE(refs[0].FVisible);
    EXPECT_FALSE(refs[1].FChangeable);
    EXPECT_FALSE(refs[1].FVisible);
    EXPECT_TRUE(refs[2].FChangeable);  // absent: initial value true
    EXPECT_TRUE(refs[2].FVisible);
}

// Each value checked is either the fallback for unparsable text (soon, 300, fast) or the initial
// value of an absent attribute. The presence of AssetManagement alone sets its flag, and an
// omitted child such as CertificationInfo stays unset.
TEST(GsdmlValues, InitialValuesAndFallbacksOfAccessPointParts)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlDocument(QStringLiteral(R"(
<DeviceAccessPointList><DeviceAccessPointItem ID="D" MinDeviceInterval="soon" NumberOfImplicitAR="300">
  <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo><IOConfigData/>
  <ApplicationRelations><TimingProperties ReductionRatio="1 2 4"/></ApplicationRelations>
  <SystemRedundancy MaxSwitchOverTime="fast"/>
  <FieldbusIntegrationSlots/>
  <AssetManagement/>
</DeviceAccessPointItem></DeviceAccessPointList>)") + QLatin1String(testing::minimalTexts))));
    const gsdml::TDeviceAccessPointItem& dap =
        model.ProfileBody().ApplicationProcess.DeviceAccessPointList->DevAccPointItemList.front();
    EXPECT_EQ(dap.FMinDeviceInterval, 0);
    EXPECT_EQ(dap.FNumberOfImplicitAR, 0);  // beyond 8 bits: fallback
    EXPECT_EQ(dap.FFixedInSlots, QStringLiteral("0"));
    EXPECT_TRUE(dap.FAssetManagement);
    ASSERT_TRUE(dap.ApplicationRelations && dap.ApplicationRelations->TimingProperties);
    // SendClock is absent and takes "32", while ReductionRatio keeps its text unparsed.
    EXPECT_EQ(dap.ApplicationRelations->TimingProperties->FSendClock, QStringLiteral("32"));
    EXPECT_EQ(dap.ApplicationRelations->TimingProperties->FReductionRatio, QStringLiteral("1 2 4"));
    ASSERT_TRUE(dap.SystemRedundancy);
    EXPECT_EQ(dap.SystemRedundancy->FMaxSwitchOverTime, 1);
    EXPECT_EQ(dap.SystemRedundancy->FMinRDHT, 1);
    ASSERT_TRUE(dap.FieldbusIntegrationSlots);
    EXPECT_EQ(dap.FieldbusIntegrationSlots->FMaxSupported, 1);
    EXPECT_FALSE(dap.CertificationInfo);
}

// A strict number that does not parse fails its element; where the model ignores the child's
// result, the rest of the file still decodes.
TEST(GsdmlValues, StrictNumbersFailTheirElement)
{
    TGSDML portInList;
    const gsdml::TDecodeResult failed = decode(portInList, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList><PortSubmoduleItem ID="P1" MaxPortTxDelay="slow"/></SubmoduleList>)")));
    // The port submodule fails on the text "slow". The whole decode then reports Incomplete, with
    // a reason naming both the attribute and the item ID.
    EXPECT_EQ(failed.status, gsdml::TDecodeStatus::Incomplete);
    EXPECT_TRUE(failed.reason.contains(QLatin1String("MaxPortTxDelay"))) << failed.reason.toStdString();
    EXPECT_TRUE(failed.reason.contains(QLatin1String("P1"))) << failed.reason.toStdString();

    TGSDML measurement;
    const gsdml::TDecodeResult ignored = decode(measurement, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList><SubmoduleItem ID="S"><IOData/>
  <PROFIenergy ProfileVersion="V1.1">
    <MeasurementList>
      <MeasurementItem Number="1"/><MeasurementItem Number="two"/><MeasurementItem Number="3"/>
    </MeasurementList>
  </PROFIenergy>
</SubmoduleItem></SubmoduleList>)")));
    ASSERT_TRUE(ignored) << ignored.reason.toStdString();
    const auto& submodule = std::get<gsdml::TSubmoduleItem>(
        measurement.ProfileBody().ApplicationProcess.SubmoduleList->SubmoduleList.front());
    // Measurement "two" fails and ends the measurement list, so item 3 is not read either, yet the
    // submodule and the decode succeed.
    EXPECT_EQ(submodule.PROFIenergy->MeasurementList->MeasurementItemList.size(), 1u);
}

// Attribute names are matched exactly: a long name sharing length bits, first and last letters
// with "ID" is not "ID".
TEST(GsdmlValues, AttributeNamesMatchExactly)
{
    const QString longName = QLatin1Char('I') + QString(65536, QLatin1Char('x')) + QLatin1Char('D');
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlDocument(QStringLiteral(R"(
<DeviceAccessPointList><DeviceAccessPointItem %1="bogus" Id="lower">
  <ModuleInfo><Name TextId="N"/><InfoText TextId="I"/></ModuleInfo><IOConfigData/>
  <SubslotList><SubslotItem SubslotNumber="1" TextId="First"/></SubslotList>
</DeviceAccessPointItem></DeviceAccessPointList>)").arg(longName) + QLatin1String(testing::minimalTexts))));
    const gsdml::TDeviceAccessPointItem& dap =
        model.ProfileBody().ApplicationProcess.DeviceAccessPointList->DevAccPointItemList.front();
    // Neither the long name nor the lower-case Id matches ID, so FID stays empty while the rest of
    // the item, such as its subslot, is still read.
    EXPECT_EQ(dap.FID, QString());
    EXPECT_EQ(dap.Get_SubslotName(1), QStringLiteral("First"));
}

TEST(GsdmlValues, FloatsParseWithADecimalPoint)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList><SubmoduleItem ID="S"><IOData/>
  <PROFIenergy><EnergySavingModeList>
    <EnergySavingModeItem ID="1" PowerConsumption="2.5" EnergyConsumptionToDestination="2,5" TimeToPause="0x20"/>
  </EnergySavingModeList></PROFIenergy>
</SubmoduleItem></SubmoduleList>)"))));
    const auto& submodule = std::get<gsdml::TSubmoduleItem>(
        model.ProfileBody().ApplicationProcess.SubmoduleList->SubmoduleList.front());
    const gsdml::TEnergySavingModeItem& mode = submodule.PROFIenergy->EnergySavingModeList->EnergySavingModeItemList.front();
    EXPECT_FLOAT_EQ(mode.FPowerConsumption, 2.5f);
    // A decimal comma does not parse and leaves 0, while the integer TimeToPause accepts
    // hexadecimal.
    EXPECT_FLOAT_EQ(mode.FEnergyConsumptionToDestination, 0.0f);
    EXPECT_EQ(mode.FTimeToPause, 32u);
}

}  // namespace
}  // namespace lumicor

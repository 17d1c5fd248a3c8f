/*
 * Checks text and value handling in the decoded model: external text lookup, value item
 * assignments, number lists parsed from a string, and the diagnosis, alarm, unit diagnosis and
 * logbook lists. GetString_ExternalTextList reads only the primary language and otherwise returns
 * the ID itself. Lists that allow several element kinds hold variants in document order, which the
 * tests check with std::holds_alternative and std::get.
 */
#include "GsdmlTestDocuments.h"

#include <gtest/gtest.h>
#include <vector>

namespace lumicor {
namespace {

using gsdml::TGSDML;
using testing::decode;
using testing::gsdmlDocument;
using testing::gsdmlWithLists;

// A duplicate ID resolves to its first value, and values keep their surrounding spaces. An ID
// found only in another language, or differing in letter case, comes back unchanged.
TEST(GsdmlTexts, LookupUsesThePrimaryLanguageOnly)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlDocument(QLatin1String(testing::minimalAccessPoint) + QStringLiteral(R"(
<ExternalTextList>
  <PrimaryLanguage>
    <Text TextId="T1" Value="First"/>
    <Text TextId="T1" Value="Second"/>
    <Text TextId="Blank" Value=" padded "/>
  </PrimaryLanguage>
  <Language xml:lang="de"><Text TextId="T1" Value="Erste"/><Text TextId="OnlyGerman" Value="Nur deutsch"/></Language>
  <Language xml:lang="fr"/>
</ExternalTextList>)"))));
    EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("T1")), QStringLiteral("First"));
    EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("Blank")), QStringLiteral(" padded "));
    EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("OnlyGerman")), QStringLiteral("OnlyGerman"));
    EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("t1")), QStringLiteral("t1"));
    const gsdml::TExternalTextList& texts = *model.ProfileBody().ApplicationProcess.ExternalTextList;
    // Each non-primary language is kept in order with its xml:lang, even when it holds no texts.
    ASSERT_EQ(texts.LanguageList.size(), 2u);
    EXPECT_EQ(texts.LanguageList[0].FLang, QStringLiteral("de"));
    EXPECT_EQ(texts.LanguageList[1].FLang, QStringLiteral("fr"));
}

TEST(GsdmlTexts, WithoutPrimaryLanguageEveryIdResolvesToItself)
{
    TGSDML model;
    ASSERT_TRUE(decode(model, gsdmlDocument(QLatin1String(testing::minimalAccessPoint)
                                            + QStringLiteral("<ExternalTextList/>"))));
    // With no primary language at all, lookup returns every ID as given.
    EXPECT_EQ(model.GetString_ExternalTextList(QStringLiteral("DapName")), QStringLiteral("DapName"));
}

TEST(GsdmlTexts, ValueItemsKeepTheirAssignmentsInOrder)
{
    TGSDML model;
    // The XML comment between assignments is skipped, and an item without Assignments has an empty
    // list. FHelp keeps the help text ID unresolved.
    ASSERT_TRUE(decode(model, gsdmlWithLists(QStringLiteral(R"(
<ValueList>
  <ValueItem ID="Mode"><Help TextId="ModeHelp"/>
    <Assignments><Assign TextId="Off" Content="0"/><!-- note --><Assign TextId="On" Content="1"/></Assignments>
  </ValueItem>
  <ValueItem ID="Empty"/>
</ValueList>)"))));
    const auto& values = model.ProfileBody().ApplicationProcess.ValueList->ValueItemList;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].FHelp, QStringLiteral("ModeHelp"));
    ASSERT_EQ(values[0].AssignmentsList.size(), 2u);
    EXPECT_EQ(values[0].AssignmentsList[0].FTextId, QStringLiteral("Off"));
    EXPECT_EQ(values[0].AssignmentsList[1].FContent, QStringLiteral("1"));
    EXPECT_TRUE(values[1].AssignmentsList.empty());
}

// GetValuesFromValueList splits on whitespace and keeps only plain whole numbers. Ranges such as
// 2..4 are dropped, not expanded, as are negative numbers and non-numbers, so "1 2..4 -3 x 5"
// gives {1, 5}.
TEST(GsdmlTexts, ValuesFromAListOfNumbers)
{
    const struct {
        const char* text;
        std::vector<qint32> values;
    } cases[] = {
        {"8 16 32 64 128", {8, 16, 32, 64, 128}},
        {"1..16", {}},
        {" 32 ", {32}},
        {"1 2..4 -3 x 5", {1, 5}},
        {"", {}},
    };
    TGSDML model;
    // One model serves every case, so each call must replace ArrValueList rather than append to
    // it: the empty string after the mixed case yields an empty list. Every call returns true,
    // even when it keeps nothing.
    for (const auto& c : cases) {
        EXPECT_TRUE(model.GetValuesFromValueList(QString::fromLatin1(c.text)));
        // Compared as std::vector: comparing two empty QLists trips the undefined-behaviour sanitizer.
        EXPECT_EQ(std::vector<qint32>(model.ArrValueList().begin(), model.ArrValueList().end()), c.values) << c.text;
    }
}

// Channel diagnosis keeps its three item kinds in separate lists. Extended channel diagnosis,
// extended process alarms and unit diagnosis types each hold variants in document order.
// ErrorType, API and Status accept hexadecimal, so 0x10 gives 16.
TEST(GsdmlTexts, DiagnosisListsKeepKindsAndOrder)
{
    TGSDML model;
    const gsdml::TDecodeResult result = decode(model, gsdmlWithLists(QStringLiteral(R"(
<ChannelDiagList>
  <ChannelDiagItem ErrorType="0x10" MaintenanceAlarmState="MD"><Name TextId="E16"/>
    <ExtChannelDiagList><ExtChannelDiagItem ErrorType="1"><Name TextId="X1"/>
      <ExtChannelAddValue><DataItem Id="3" DataType="Unsigned8"/></ExtChannelAddValue>
    </ExtChannelDiagItem></ExtChannelDiagList>
  </ChannelDiagItem>
  <SystemDefinedChannelDiagItem ErrorType="7">
    <ExtChannelDiagList>
      <ExtChannelDiagItem ErrorType="1"><Name TextId="X1"/></ExtChannelDiagItem>
      <ProfileExtChannelDiagItem ErrorType="2" API="0x3A00"/>
    </ExtChannelDiagList>
  </SystemDefinedChannelDiagItem>
  <ProfileChannelDiagItem API="17" ErrorType="9"><Name TextId="P9"/></ProfileChannelDiagItem>
</ChannelDiagList>
<ChannelProcessAlarmList>
  <ProfileChannelProcessAlarmItem API="5" Reason="2"><Name TextId="R2"/>
    <ExtChannelProcessAlarmList><ProfileExtChannelProcessAlarmItem Reason="4" API="6"/></ExtChannelProcessAlarmList>
  </ProfileChannelProcessAlarmItem>
</ChannelProcessAlarmList>
<UnitDiagTypeList>
  <ProfileUnitDiagTypeItem UserStructureIdentifier="2" API="99"><Ref ByteOffset="1" DataType="Unsigned8"/></ProfileUnitDiagTypeItem>
  <UnitDiagTypeItem UserStructureIdentifier="1"><Name TextId="U1"/></UnitDiagTypeItem>
</UnitDiagTypeList>
<LogBookEntryList>
  <LogBookEntryItem Status="0x1234"><ErrorCode2Value><Name TextId="EC"/></ErrorCode2Value>
    <ErrorCode2List><ErrorCode2Item ErrorCode2="1"/><ErrorCode2Item ErrorCode2="2"/></ErrorCode2List>
  </LogBookEntryItem>
</LogBookEntryList>)")));
    ASSERT_TRUE(result) << result.reason.toStdString();
    const gsdml::TApplicationProcess& process = model.ProfileBody().ApplicationProcess;

    const gsdml::TChannelDiagList& diag = *process.ChannelDiagList;
    ASSERT_EQ(diag.ChannelDiagItemList.size(), 1u);
    EXPECT_EQ(diag.ChannelDiagItemList[0].FErrorType, 16);
    EXPECT_EQ(diag.ChannelDiagItemList[0].ExtChannelDiagList[0].ExtChannelAddValueList[0].FId, 3);
    const auto& mixed = diag.SystemDefinedChannelDiagItemList.at(0).ExtChannelDiagList;
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_TRUE(std::holds_alternative<gsdml::TExtChannelDiagItem>(mixed[0]));
    EXPECT_EQ(std::get<gsdml::TProfileExtChannelDiagItem>(mixed[1]).FAPI, 0x3A00u);
    EXPECT_EQ(std::get<gsdml::TProfileExtChannelDiagItem>(mixed[1]).FErrorType, 2);
    EXPECT_EQ(diag.ProfileChannelDiagItemList.at(0).FAPI, 17u);
    EXPECT_EQ(diag.ProfileChannelDiagItemList.at(0).FName, QStringLiteral("P9"));

    const auto& alarm = process.ChannelProcessAlarmList->ProfileChannelProcessAlarmItem.at(0);
    EXPECT_EQ(std::get<gsdml::TProfileExtChannelProcessAlarmItem>(alarm.ExtChannelProcessAlarmList.at(0)).FAPI, 6u);

    const auto& units = process.UnitDiagTypeList->UnitDiagTypeList;
    ASSERT_EQ(units.size(), 2u);
    // The profile unit item is first in the file and stays first in the list ahead of the plain
    // one.
    EXPECT_EQ(std::get<gsdml::TProfileUnitDiagTypeItem>(units[0]).FAPI, 99u);
    EXPECT_EQ(std::get<gsdml::TProfileUnitDiagTypeItem>(units[0]).ValueItemReferenceList.at(0).FByteOffset, 1u);
    EXPECT_EQ(std::get<gsdml::TUnitDiagTypeItem>(units[1]).FName, QStringLiteral("U1"));

    const gsdml::TLogBookEntryItem& entry = process.LogBookEntryList->LogBookEntryList.at(0);
    EXPECT_EQ(entry.FStatus, 0x1234u);
    EXPECT_EQ(entry.ErrorCode2Value->FName, QStringLiteral("EC"));
    EXPECT_EQ(entry.ErrorCode2List.size(), 2u);
}

}  // namespace
}  // namespace lumicor

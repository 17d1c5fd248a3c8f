/*
 * Checks parameter records: how a record's constant parts are laid out into its bytes, and how
 * records, references and the safety parameter record are read from a submodule's RecordDataList.
 * The first test builds TParameterRecordDataItem values directly through record(), with no
 * decoding. The others decode full documents and inspect the first submodule. The safety record is
 * read field by field in a fixed order that stops at the first part that fails to read, while the
 * enclosing decode still succeeds.
 */
#include "GsdmlTestDocuments.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

using gsdml::TGSDML;
using testing::decode;
using testing::gsdmlWithLists;

struct ConstPiece {
    qint32 byteOffset;
    const char* data;
};

// Builds a record of the given length whose Const entries keep the order listed, which decides the
// result where they overlap.
gsdml::TParameterRecordDataItem record(qint32 length, std::initializer_list<ConstPiece> pieces)
{
    gsdml::TParameterRecordDataItem item;
    item.FLen = length;
    for (const ConstPiece& piece : pieces)
        item.RecordDataConstList.push_back({piece.data, piece.byteOffset});
    return item;
}

// GetConstData returns FLen bytes as comma-separated upper-case 0xHH, with zero where no Const
// writes. Tokens are trimmed, and any token that is not a number in 0..255 is skipped without
// taking a byte, so "1, 300, 2" puts 2 at offset 1. Bytes past the length are dropped, and a Const
// at a negative offset writes nothing. A later Const overwrites an earlier one, and a zero,
// negative or huge length gives an empty string.
TEST(GsdmlRecords, ConstantDataPlacesValidBytesInsideTheRecord)
{
    const struct {
        gsdml::TParameterRecordDataItem item;
        const char* text;
    } cases[] = {
        {record(4, {{1, "0x01,0x02"}}), "0x00,0x01,0x02,0x00"},
        {record(2, {{0, "1,2,3"}}), "0x01,0x02"},
        {record(3, {{0, "1, 300, 2"}}), "0x01,0x02,0x00"},
        {record(2, {{0, "0xAA,0xBB"}, {1, "0xCC"}}), "0xAA,0xCC"},
        {record(0, {{0, "1,2"}}), ""},
        {record(-3, {{0, "1"}}), ""},
        {record(2, {{-1, "5,6"}}), "0x00,0x00"},
        {record(3, {{0, " 0x0f , x, -1, 255 "}}), "0x0F,0xFF,0x00"},
        {record(2000000000, {{0, "1"}}), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.item.GetConstData(), QString::fromLatin1(c.text)) << c.text;
}

TEST(GsdmlRecords, RecordsWithConstantsReferencesAndSafetyParameters)
{
    TGSDML model;
    const gsdml::TDecodeResult result = decode(model, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList><SubmoduleItem ID="S"><IOData/>
  <RecordDataList>
    <F_ParameterRecordDataItem F_ParamDescCRC="0x1234" Index="0x40">
      <F_Check_iPar DefaultValue="NoCheck"/>
      <F_SIL DefaultValue="SIL2"/>
      <F_CRC_Length DefaultValue="3-Byte-CRC"/>
      <F_Block_ID DefaultValue="1"/>
      <F_Par_Version DefaultValue="1"/>
      <F_Source_Add DefaultValue="2000"/>
      <F_Dest_Add DefaultValue="x20"/>
      <F_Par_CRC DefaultValue="0x5555"/>
    </F_ParameterRecordDataItem>
    <ParameterRecordDataItem Index="0x100" Length="4" TransferSequence="1">
      <Name TextId="Rec"/>
      <Ref ID="r1" ByteOffset="0" DataType="Unsigned8" ValueItemTarget="Mode" DefaultValue="1"/>
      <Const ByteOffset="1" Data="0x01,0x02"/>
      <Ref ID="r2" ByteOffset="3" BitOffset="2" BitLength="1" DataType="Bit"/>
    </ParameterRecordDataItem>
    <ParameterRecordDataItem Index="2"/>
  </RecordDataList>
</SubmoduleItem></SubmoduleList>)")));
    ASSERT_TRUE(result) << result.reason.toStdString();
    const auto& submodule = std::get<gsdml::TSubmoduleItem>(
        model.ProfileBody().ApplicationProcess.SubmoduleList->SubmoduleList.front());
    const gsdml::TRecordDataList& records = *submodule.RecordDataList;
    ASSERT_EQ(records.ParameterRecordDataItemList.size(), 2u);
    const gsdml::TParameterRecordDataItem& first = records.ParameterRecordDataItemList[0];
    // FIndex_ takes the hexadecimal Index, and FName keeps the Name text ID unresolved.
    EXPECT_EQ(first.FIndex_, 0x100);
    EXPECT_EQ(first.FName, QStringLiteral("Rec"));
    ASSERT_EQ(first.RecordDataReferenceList.size(), 2u);
    EXPECT_EQ(first.RecordDataReferenceList[1].FBitOffset, 2);
    // Only Const entries fill bytes, so the two Ref entries leave offsets 0 and 3 at zero. The
    // record without a Length gives an empty string.
    EXPECT_EQ(first.GetConstData(), QStringLiteral("0x00,0x01,0x02,0x00"));
    EXPECT_EQ(records.ParameterRecordDataItemList[1].GetConstData(), QString());

    // The safety record lacks F_WD_Time: its reading stops there, leaving F_Par_CRC at its
    // initial values, but the submodule and its parameter records are read.
    ASSERT_TRUE(records.F_ParameterRecordDataItem);
    const gsdml::TF_ParameterRecordDataItem& safety = *records.F_ParameterRecordDataItem;
    EXPECT_EQ(safety.FF_ParamDescCRC, 0x1234);
    EXPECT_EQ(safety.F_SIL.FDefaultValue, QStringLiteral("SIL2"));
    EXPECT_TRUE(safety.F_SIL.FVisible);
    // Neither element writes Visible, so the two flags show each parameter's own initial
    // visibility.
    EXPECT_FALSE(safety.F_Check_iPar.FVisible);
    EXPECT_EQ(safety.F_Source_Add.FDefaultValue, 2000);
    // x20 is read as hexadecimal, the same as 0x20.
    EXPECT_EQ(safety.F_Dest_Add.FDefaultValue, 0x20);
    EXPECT_EQ(safety.F_Par_CRC.FDefaultValue, 0);
    // F_CRC_Seed is optional and stays unset rather than taking a value.
    EXPECT_FALSE(safety.F_CRC_Seed);
}

// The safety parameters are read in their fixed order whatever order the file writes them in:
// without F_WD_Time, the parts before it in that order are read even when they come later in
// the file, and the parts after it stay at their initial values even when they come earlier.
TEST(GsdmlRecords, ReadingStopsAtTheFirstFailureInReadingOrder)
{
    TGSDML model;
    const gsdml::TDecodeResult result = decode(model, gsdmlWithLists(QStringLiteral(R"(
<SubmoduleList><SubmoduleItem ID="S"><IOData/>
  <RecordDataList>
    <F_ParameterRecordDataItem>
      <F_Par_CRC DefaultValue="0x5555"/>
      <F_iPar_CRC DefaultValue="7"/>
      <F_Dest_Add DefaultValue="33"/>
      <F_Check_iPar DefaultValue="NoCheck"/>
      <F_SIL DefaultValue="SIL3"/>
      <F_CRC_Length DefaultValue="4-Byte-CRC"/>
      <F_Block_ID DefaultValue="1"/>
      <F_Par_Version DefaultValue="1"/>
      <F_Source_Add DefaultValue="2000"/>
    </F_ParameterRecordDataItem>
  </RecordDataList>
</SubmoduleItem></SubmoduleList>)")));
    ASSERT_TRUE(result) << result.reason.toStdString();
    const auto& submodule = std::get<gsdml::TSubmoduleItem>(
        model.ProfileBody().ApplicationProcess.SubmoduleList->SubmoduleList.front());
    const gsdml::TF_ParameterRecordDataItem& safety = *submodule.RecordDataList->F_ParameterRecordDataItem;
    EXPECT_EQ(safety.F_SIL.FDefaultValue, QStringLiteral("SIL3"));
    EXPECT_EQ(safety.F_Dest_Add.FDefaultValue, 33);
    EXPECT_EQ(safety.F_Source_Add.FDefaultValue, 2000);
    // F_Par_CRC is first in the file but follows F_WD_Time in reading order, so it keeps 0 instead
    // of 0x5555. The optional F_iPar_CRC stays unset for the same reason.
    EXPECT_EQ(safety.F_Par_CRC.FDefaultValue, 0);
    EXPECT_FALSE(safety.F_iPar_CRC);
}

}  // namespace
}  // namespace lumicor

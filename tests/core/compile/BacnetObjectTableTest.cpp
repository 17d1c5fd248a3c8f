/*
 * Compiles BACnet_Slave.xml through a test project with variant 9 and checks the object table in
 * bank2.bin and the type counters in bank1.bin byte by byte. slaveXml and rowsXml build the input
 * from Row values, and compileSlave runs the compilation in the short or the long description
 * form. u32At and rowNumberOfRecord read little-endian values out of the banks. Records take 16
 * bytes each from the start of bank2, and descriptions go into a pool that starts where the record
 * table's capacity ends.
 */
#include "CompileTestProject.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

const QString bank1 = QStringLiteral("bank1.bin");
const QString bank2 = QStringLiteral("bank2.bin");
// Start of the description pool in bank2 in the short form, where 2047 records of 16 bytes end at
// 32752.
constexpr qsizetype shortPool = 32752;
// Start of the pool in the long form, where 1023 records of 16 bytes end at 16368.
constexpr qsizetype longPool = 16368;

// One list row. The defaults give a length of 4, no description, no start bit and Swap off.
struct Row {
    QString type;
    const char* length = "4";
    const char* mnemonic = "";
    const char* bit = "";
    const char* swap = "N";
};

QByteArray rowsXml(const std::vector<Row>& rows)
{
    QByteArray xml;
    for (const Row& row : rows) {
        // Eng_Unit, Position and SwapWord are the same for every row, so records differ only by
        // the Row fields. Values are inserted without escaping.
        xml += QStringLiteral(R"(<row Data_Type="%1" Eng_Unit="95" Position="10" Bit="%2" Length="%3" Swap="%4" SwapWord="N" Mnemonic="%5"/>)")
                   .arg(row.type, QLatin1String(row.bit), QLatin1String(row.length), QLatin1String(row.swap),
                        QLatin1String(row.mnemonic))
                   .toUtf8();
    }
    return xml;
}

QByteArray slaveXml(const std::vector<Row>& read, const std::vector<Row>& write)
{
    // The trailing comment checks that content after the root element is accepted.
    return "<BACnet_to_Modbus><BACnet_in_Read>" + rowsXml(read) + "</BACnet_in_Read><BACnet_in_Write>" + rowsXml(write)
           + "</BACnet_in_Write></BACnet_to_Modbus><!--SW_VERSION = 1.000-->";
}

// Reads four bytes at offset as a little-endian unsigned value. For example, F1 7F 08 00 gives
// 0x00087FF1 = 557041.
quint32 u32At(const QByteArray& bytes, qsizetype offset)
{
    quint32 value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[offset + i]);
    return value;
}

// Bytes 12 and 13 of a 16-byte record hold the 1-based row number, little-endian. An unused record
// slot reads 0.
int rowNumberOfRecord(const QByteArray& bank, int record)
{
    return static_cast<quint8>(bank[record * 16 + 12]) | (static_cast<quint8>(bank[record * 16 + 13]) << 8);
}

struct Compiled {
    CompileResult result;
    QByteArray bank1;
    QByteArray bank2;
};

// BACnet_Desc_Chars_Limit 1 selects the long form with descriptions of up to 32 characters, and 0
// selects the short form with up to 16.
Compiled compileSlave(const QByteArray& slave, bool longForm = false)
{
    CompileTestProject project;
    project.writeParGen({{"BACnet_Desc_Chars_Limit", QString::fromLatin1(longForm ? "1" : "0")}});
    project.write(QStringLiteral("BACnet_Slave.xml"), slave);
    const CompileResult result = project.compile(9);
    Compiled compiled{result, project.output(bank1), project.output(bank2)};
    // A run that reports success has written both banks whole; the tests read them at offsets.
    if (result.ok() && (compiled.bank1.size() != 2048 || compiled.bank2.size() != 67584))
        compiled.result = {CompileResult::Outcome::Failure, QStringLiteral("the banks were not written whole")};
    return compiled;
}

TEST(BacnetObjectTable, OneAnalogInputInTheShortForm)
{
    Row row{QStringLiteral("Analog Input"), "4", "Temp", "", "Y"};
    const Compiled compiled = compileSlave(slaveXml({row}, {}));
    ASSERT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
    ASSERT_EQ(compiled.bank2.size(), 67584);
    // The record mirrors the row: 0A is Position 10, 5F is Eng_Unit 95, 04 is the Length, 02 is
    // the Swap flag, F1 7F 08 00 is the description pointer and 01 00 is the row number.
    EXPECT_EQ(compiled.bank2.left(16), bytesFromHex("0A 00 00 00 5F 00 04 02 F1 7F 08 00 01 00 00 00"));
    // The pointer is the pool offset of Temp plus 524288. The pool's first byte is an empty
    // description, so Temp starts at 32752 + 1 = 32753, and 32753 + 524288 = 557041.
    EXPECT_EQ(u32At(compiled.bank2, 8), 557041u);
    // Everything between the single record and the pool stays zero.
    EXPECT_EQ(compiled.bank2.mid(16, shortPool - 16), QByteArray(shortPool - 16, '\0'));
    EXPECT_EQ(compiled.bank2.mid(shortPool, 7), QByteArray("\0Temp\0\0", 7));
    // bank1 holds one counter per type. The Analog Input counter at 312 counts the one object, and
    // the counters after it stay 0.
    EXPECT_EQ(u32At(compiled.bank1, 312), 1u);
    for (qsizetype offset = 316; offset < 384; offset += 4)
        EXPECT_EQ(u32At(compiled.bank1, offset), 0u) << offset;
    EXPECT_EQ(u32At(compiled.bank1, 1792), 0u);
}

TEST(BacnetObjectTable, LongFormMovesTheDescriptionPool)
{
    Row row{QStringLiteral("Analog Input"), "4", "Temp"};
    const Compiled compiled = compileSlave(slaveXml({row}, {}), true);
    ASSERT_TRUE(compiled.result.ok());
    ASSERT_EQ(compiled.bank2.size(), 67584);
    // In the long form the pool starts at 16368, so Temp at 16369 gives 16369 + 524288 = 540657.
    EXPECT_EQ(u32At(compiled.bank2, 8), 540657u);
    EXPECT_EQ(compiled.bank2.mid(longPool, 6), QByteArray("\0Temp\0", 6));
}

// Row numbers run across both lists, read list first: Binary Value is row 1, Analog Input row 2,
// and Analog Out from the write list row 3. Records are ordered by type, so Analog Input comes
// first, Analog Out second and Binary Value third.
TEST(BacnetObjectTable, RecordsAreGroupedByTypeWithRowNumbersAcrossBothLists)
{
    const Compiled compiled = compileSlave(
        slaveXml({{QStringLiteral("Binary Value")}, {QStringLiteral("Analog Input")}}, {{QStringLiteral("Analog Out")}}));
    ASSERT_TRUE(compiled.result.ok());
    EXPECT_EQ(rowNumberOfRecord(compiled.bank2, 0), 2);
    EXPECT_EQ(rowNumberOfRecord(compiled.bank2, 1), 3);
    EXPECT_EQ(rowNumberOfRecord(compiled.bank2, 2), 1);
    // Byte 7 carries the value 1 only for the record from the write list.
    EXPECT_EQ(compiled.bank2[7], 0);
    EXPECT_EQ(compiled.bank2[16 + 7], 1);
    EXPECT_EQ(compiled.bank2[32 + 7], 0);
    // The fourth record slot is unused and stays zero.
    EXPECT_EQ(compiled.bank2.mid(48, 16), QByteArray(16, '\0'));
}

TEST(BacnetObjectTable, EveryTypeHasItsPlaceAndCounter)
{
    // Read rows in the order of their counters; records follow the type order instead.
    const char* const types[] = {"Analog Input", "Analog Out", "Analog Value", "Binary Input", "Binary Out",
                                 "Binary Value", "Large Analog Value", "DateTime Value", "Positive Integer Value",
                                 "CharacterString Value", "Integer Value", "Multi State Input", "Multi State Output",
                                 "Multi State Value", "Life Safety Point", "Life Safety Zone", "Access Door",
                                 "Accumulator", "Octet String"};
    std::vector<Row> rows;
    for (const char* type : types)
        rows.push_back({QString::fromLatin1(type)});
    const Compiled compiled = compileSlave(slaveXml(rows, {}));
    ASSERT_TRUE(compiled.result.ok());
    // The record order puts Analog Value (row 3) and Binary Value (row 6) after Multi State Value,
    // while the counters follow the row order.
    const int expectedRowNumbers[] = {1, 2, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 3, 6, 15, 16, 17, 18, 19};
    for (int record = 0; record < 19; ++record)
        EXPECT_EQ(rowNumberOfRecord(compiled.bank2, record), expectedRowNumbers[record]) << record;
    // Eighteen counters lie between 312 and 383, and the nineteenth lies apart at 1792.
    for (qsizetype offset = 312; offset < 384; offset += 4)
        EXPECT_EQ(u32At(compiled.bank1, offset), 1u) << offset;
    EXPECT_EQ(u32At(compiled.bank1, 1792), 1u);
}

// A type with a leading blank matches no type and yields no record, while lower and upper case
// both match Analog Input. So only rows 2 and 3 get records, and the counter at 312 is 2.
TEST(BacnetObjectTable, DescriptionsAreCutAndTypesMatchIgnoringCaseOnly)
{
    const Compiled compiled = compileSlave(slaveXml(
        {{QStringLiteral(" Analog Input"), "4", "ignored"},
         {QStringLiteral("analog input"), "4", "0123456789abcdefghijklmnopqrstuvwxyzABCD", "3"},
         {QStringLiteral("ANALOG INPUT"), "2", "", "x"}},
        {}));
    ASSERT_TRUE(compiled.result.ok());
    EXPECT_EQ(rowNumberOfRecord(compiled.bank2, 0), 2);
    // The Bit of 3 from row 2 lands in byte 14, and its 40-character description is cut to its
    // first 16 characters.
    EXPECT_EQ(compiled.bank2[14], 3);
    EXPECT_EQ(compiled.bank2.mid(shortPool, 19), QByteArray("\0000123456789abcdef\0", 19));
    EXPECT_EQ(u32At(compiled.bank2, 8), 557041u);
    // An empty description points at the pool's empty byte; a start bit that is not a number is 0.
    EXPECT_EQ(rowNumberOfRecord(compiled.bank2, 1), 3);
    // 557040 is 32752 + 524288, which is the pool's leading zero byte.
    EXPECT_EQ(u32At(compiled.bank2, 16 + 8), 557040u);
    EXPECT_EQ(compiled.bank2[16 + 14], 0);
    // Only two records exist, so the third slot is empty.
    EXPECT_EQ(rowNumberOfRecord(compiled.bank2, 2), 0);
    EXPECT_EQ(u32At(compiled.bank1, 312), 2u);
}

// Each description ends with its zero, and the next one's record points just past it.
TEST(BacnetObjectTable, DescriptionsFollowEachOtherInThePool)
{
    const Compiled compiled =
        compileSlave(slaveXml({{QStringLiteral("Analog Input"), "4", "d1"}, {QStringLiteral("Analog Input"), "4", "d2"}}, {}));
    ASSERT_TRUE(compiled.result.ok());
    // d1 starts at pool offset 1 and d2 at offset 4, just after d1 and its zero: 32756 + 524288 =
    // 557044.
    EXPECT_EQ(u32At(compiled.bank2, 8), 557041u);
    EXPECT_EQ(u32At(compiled.bank2, 16 + 8), 557044u);
    EXPECT_EQ(compiled.bank2.mid(shortPool, 8), QByteArray("\0d1\0d2\0\0", 8));
}

// Both swap flags take only an exact "Y", in either list; a missing attribute leaves its bit clear.
TEST(BacnetObjectTable, SwapFlagsTakeOnlyAnExactY)
{
    // Builds a single Analog Value row in the read or the write list and returns byte 7 of its
    // record, or -1 when the compilation failed.
    const auto flags = [](const QByteArray& swapAttributes, bool write) {
        const QByteArray row = R"(<row Data_Type="Analog Value" Eng_Unit="95" Position="0" Bit="" Length="4" )"
                               + swapAttributes + R"( Mnemonic="v"/>)";
        const Compiled compiled = compileSlave(write ? "<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write>" + row
                                                           + "</BACnet_in_Write></BACnet_to_Modbus>"
                                                     : "<BACnet_to_Modbus><BACnet_in_Read>" + row
                                                           + "</BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>");
        EXPECT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
        return compiled.result.ok() ? static_cast<int>(static_cast<quint8>(compiled.bank2.at(7))) : -1;
    };
    // Swap sets 2 and SwapWord sets 4, but only for an exact Y. Lower case or blanks around the Y
    // leave the bit clear, and a row from the write list adds 1.
    const struct {
        const char* attributes;
        int readFlags;
    } cases[] = {
        {R"(Swap="Y" SwapWord="Y")", 2 | 4}, {R"(Swap="y" SwapWord="y")", 0}, {R"(Swap=" Y" SwapWord="Y ")", 0},
        {R"(Swap="Y")", 2},                  {R"(SwapWord="Y")", 4},          {"", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flags(c.attributes, false), c.readFlags) << c.attributes;
        EXPECT_EQ(flags(c.attributes, true), c.readFlags | 1) << c.attributes;
    }
}

// Without BACnet_Slave.xml the compilation still succeeds: bank2 is all zero and so are the
// counters. bank1 at 248 holds 00 00 08 00, that is 524288, the same amount that is added to each
// description pointer.
TEST(BacnetObjectTable, WithoutObjectFileBankTwoIsZero)
{
    CompileTestProject project;
    ASSERT_TRUE(project.compile(9).ok());
    EXPECT_EQ(project.output(bank2), QByteArray(67584, '\0'));
    EXPECT_EQ(project.output(bank1).mid(312, 72), QByteArray(72, '\0'));
    EXPECT_EQ(project.output(bank1).mid(248, 4), bytesFromHex("00 00 08 00"));
}

TEST(BacnetObjectTable, TheFullFormCompilesAndOneObjectMoreIsRefused)
{
    // The limits are 2047 objects in the short form and 1023 in the long form, matching the record
    // capacities in front of each pool. One object more must be refused with the stated message.
    const struct {
        bool longForm;
        int objects;
        const char* message;
    } cases[] = {
        {false, 2047, ""},
        {false, 2048, "BACnet_Slave.xml: 2048 objects, but the BACnet object table holds at most 2047 objects with "
                      "descriptions of up to 16 characters"},
        {true, 1023, ""},
        {true, 1024, "BACnet_Slave.xml: 1024 objects, but the BACnet object table holds at most 1023 objects with "
                     "descriptions of up to 32 characters"},
    };
    for (const auto& c : cases) {
        const std::vector<Row> rows(static_cast<size_t>(c.objects),
                                    Row{QStringLiteral("Analog Value"), "4", "0123456789abcdefghijklmnopqrstuvwxyz"});
        const Compiled compiled = compileSlave(slaveXml(rows, {}), c.longForm);
        EXPECT_EQ(compiled.result.message, QString::fromLatin1(c.message)) << c.objects;
        if (compiled.result.ok()) {
            // The last record must carry the last row number and a non-zero pointer, and the
            // Analog Value counter at 320 must hold the full count.
            const qsizetype last = (c.objects - 1) * 16;
            EXPECT_EQ(rowNumberOfRecord(compiled.bank2, c.objects - 1), c.objects);
            EXPECT_EQ(compiled.bank2.size(), 67584);
            EXPECT_EQ(u32At(compiled.bank1, 320), static_cast<quint32>(c.objects));
            EXPECT_NE(u32At(compiled.bank2, last + 8), 0u);
        } else {
            // A refused table leaves both banks empty.
            EXPECT_TRUE(compiled.bank1.isEmpty());
            EXPECT_TRUE(compiled.bank2.isEmpty());
        }
    }
}

// Messages name the file, the list, the 1-based row within that list and the attribute. An empty
// Length counts as not a number, and a missing list element is reported with the file name alone.
TEST(BacnetObjectTable, ConversionErrorsNameFileListRowAndAttribute)
{
    const struct {
        QByteArray slave;
        const char* message;
    } cases[] = {
        {slaveXml({{QStringLiteral("Analog Input")}, {QStringLiteral("Binary Input"), ""}}, {}),
         "BACnet_Slave.xml, list BACnet_in_Read, row 2: the attribute Length is not a number (\"\")"},
        {"<BACnet_to_Modbus><BACnet_in_Read/><BACnet_in_Write><row Data_Type=\"Analog Out\" Eng_Unit=\"1\" Position=\"0\" "
         "Bit=\"0\" Length=\"4\"/></BACnet_in_Write></BACnet_to_Modbus>",
         "BACnet_Slave.xml, list BACnet_in_Write, row 1: the attribute Mnemonic is missing"},
        {"<BACnet_to_Modbus><BACnet_in_Read><row Eng_Unit=\"1\"/></BACnet_in_Read><BACnet_in_Write/></BACnet_to_Modbus>",
         "BACnet_Slave.xml, list BACnet_in_Read, row 1: the attribute Data_Type is missing"},
        {"<BACnet_to_Modbus><BACnet_in_Read/></BACnet_to_Modbus>", "BACnet_Slave.xml: the element BACnet_in_Write is missing"},
    };
    for (const auto& c : cases) {
        const Compiled compiled = compileSlave(c.slave);
        EXPECT_EQ(compiled.result.message, QString::fromLatin1(c.message));
        // A conversion error leaves both banks empty.
        EXPECT_TRUE(compiled.bank1.isEmpty());
        EXPECT_TRUE(compiled.bank2.isEmpty());
    }
}

}  // namespace
}  // namespace lumicor::testing

/*
 * Tests how the Modbus TCP master request table is compiled from ModbusTCPM_SetAccess.xml for
 * variant 103. Each enabled row of Modbus_Read, followed by each of Modbus_Write, fills one
 * 32-byte record in bank2.bin. The number of records goes as four little-endian bytes at offset 72
 * of bank1.bin. accessXml wraps rows in the file's element layout, writeRow builds a write row
 * with a chosen type, point count and position attributes, and compileAccess compiles one file in
 * a fresh project and returns the result with both banks. The function code and data length
 * helpers are also checked directly.
 */
#include "CompileTestProject.h"

#include "core/compile/ModbusRequestTable.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

const QString bank1 = QStringLiteral("bank1.bin");
const QString bank2 = QStringLiteral("bank2.bin");

// A complete enabled read row. Tests derive their variants from it by textual replace, so each
// replaced attribute text must match this one exactly.
const char* const readRow =
    R"(<row Enable="Y" IP_Address="192.168.1.125" Port="502" Slave_ID="1" Type="Holding Register" Address="100" )"
    R"(NPoint="10" PollTime="1000" MaxError="0" Position="0" Bit="0" Swap="N" SwapWord="N" Index_Topic="-1" Mnemonic=""/>)";

QByteArray accessXml(const QByteArray& readRows, const QByteArray& writeRows)
{
    return "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>" + readRows + "</Modbus_Read><Modbus_Write>" + writeRows
           + "</Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master><!--SW_VERSION = 1.000-->";
}

// By default Position is 5 and Bit is empty, which write rows accept.
QByteArray writeRow(const char* type, const char* points, const char* extra = R"(Position="5" Bit="")")
{
    return QByteArray(R"(<row Enable="Y" IP_Address="10.0.0.1" Port="502" Slave_ID="2" Type=")") + type
           + R"(" Address="0" NPoint=")" + points + R"(" PollTime="" OnChange="Y" OnCMD="y" MaxError="" )" + extra
           + R"( Swap="Y" SwapWord="y" Mnemonic=""/>)";
}

struct Compiled {
    CompileResult result;
    QByteArray bank1;
    QByteArray bank2;
};

Compiled compileAccess(const QByteArray& access)
{
    CompileTestProject project;
    project.write(QStringLiteral("ModbusTCPM_SetAccess.xml"), access);
    const CompileResult result = project.compile(103);
    // A bank that was not written comes back empty, which the failure tests rely on.
    Compiled compiled{result, project.output(bank1), project.output(bank2)};
    // A run that reports success has written both banks whole; the tests read them at offsets.
    if (result.ok() && (compiled.bank1.size() != 2048 || compiled.bank2.size() != 32768))
        compiled.result = {CompileResult::Outcome::Failure, QStringLiteral("the banks were not written whole")};
    return compiled;
}

TEST(ModbusRequestTable, OneReadRule)
{
    // One read row gives one record, leaves the rest of bank2 zero and sets the count to 1.
    const Compiled compiled = compileAccess(accessXml(readRow, ""));
    ASSERT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
    ASSERT_EQ(compiled.bank2.size(), 32768);
    EXPECT_EQ(compiled.bank2.left(32).toHex(' '),
              bytesFromHex("00 00 00 00 E8 03 00 00 01 03 64 00 0A 00 F6 01 7D 01 A8 C0 FF FF 00 00 00 00 00 00 00 00 14 00")
                  .toHex(' '));
    EXPECT_EQ(compiled.bank2.mid(32), QByteArray(32768 - 32, '\0'));
    EXPECT_EQ(compiled.bank1.mid(72, 4), bytesFromHex("01 00 00 00"));
}

TEST(ModbusRequestTable, WriteRuleWithEmptyOptionalNumbers)
{
    // A write row accepts empty PollTime and MaxError values. Coil Status with 16 points selects
    // function 15.
    const Compiled compiled = compileAccess(accessXml("", writeRow("Coil Status", "16")));
    ASSERT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
    EXPECT_EQ(compiled.bank2.left(32).toHex(' '),
              bytesFromHex("05 00 00 00 00 00 00 00 02 0F 00 00 10 00 F6 01 01 00 00 0A 00 00 00 00 00 00 00 00 00 00 02 1D")
                  .toHex(' '));
}

// A read row takes the swap-bytes flag only from an exact "Y"; every other flag of either list
// ignores the letter case.
TEST(ModbusRequestTable, SwapFlagsFollowTheLetterCaseRuleOfTheirList)
{
    // Rebuilds the read row with the given swap letters and returns byte 31 of the first record,
    // the flag byte, or -1 when the run failed.
    const auto readFlags = [](const char* swap, const char* swapWord) {
        const QByteArray row = QByteArray(readRow)
                                   .replace(R"(Swap="N")", QByteArray("Swap=\"") + swap + "\"")
                                   .replace(R"(SwapWord="N")", QByteArray("SwapWord=\"") + swapWord + "\"");
        const Compiled compiled = compileAccess(accessXml(row, ""));
        EXPECT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
        return compiled.result.ok() ? static_cast<int>(static_cast<quint8>(compiled.bank2.at(31))) : -1;
    };
    // Swap adds 4 only for an exact Y, so y or a leading blank give 0, while SwapWord adds 8 for
    // either Y or y.
    EXPECT_EQ(readFlags("Y", "N"), 4);
    EXPECT_EQ(readFlags("y", "N"), 0);
    EXPECT_EQ(readFlags(" Y", "N"), 0);
    EXPECT_EQ(readFlags("N", "Y"), 8);
    EXPECT_EQ(readFlags("N", "y"), 8);

    const Compiled write = compileAccess(
        accessXml("", QByteArray(writeRow("Holding Register", "2")).replace(R"(Swap="Y")", R"(Swap="y")")));
    ASSERT_TRUE(write.result.ok()) << write.result.message.toStdString();
    // OnChange, OnCMD, Swap and SwapWord are all some case of y in this write row, giving 1 + 4 +
    // 8 + 16 = 29.
    EXPECT_EQ(static_cast<quint8>(write.bank2.at(31)), 1 | 4 | 8 | 16) << "write rows upper-case every flag";
}

TEST(ModbusRequestTable, FunctionCodesAndDataBytes)
{
    // A write uses the single function (5 or 6) for one point and the multiple one (15 or 16)
    // otherwise. Reads use 1 to 4 by type; the type matches regardless of case but is not trimmed,
    // so " Coil Status" gives 0. Data bytes are the points over 8, rounded up, for functions 1, 2,
    // 5 and 15: 2000 gives 250 and 9 gives 2. Otherwise they are twice the points, even for
    // function 0, where 8 points give 16.
    const struct {
        bool write;
        const char* type;
        qint64 points;
        int function;
        qint64 bytes;
    } cases[] = {
        {true, "Coil Status", 1, 5, 1},         {true, "Coil Status", 16, 15, 2},
        {true, "Holding Register", 1, 6, 2},    {true, "Holding Register", 123, 16, 246},
        {false, "Input Status", 2000, 2, 250},  {false, "Coil Status", 9, 1, 2},
        {false, "input register", 3, 4, 6},     {false, "Holding Register", 1, 3, 2},
        {true, "Input Register", 1, 0, 2},      {false, " Coil Status", 8, 0, 16},
    };
    for (const auto& c : cases) {
        const int function = modbusFunctionCode(c.write, QString::fromLatin1(c.type), c.points);
        EXPECT_EQ(function, c.function) << c.type << " " << c.points;
        EXPECT_EQ(modbusDataBytes(function, c.points), c.bytes) << c.type << " " << c.points;
    }
}

TEST(ModbusRequestTable, EnabledRowsFillRecordsInListOrder)
{
    // Slave IDs 11 to 14 mark the read rows. Row 12 is disabled and must not appear, while the
    // padded lower-case y and the missing Enable both count as enabled.
    QByteArray reads = QByteArray(readRow).replace(R"(Slave_ID="1")", R"(Slave_ID="11")");
    reads += QByteArray(readRow).replace(R"(Enable="Y")", R"(Enable="N")").replace(R"(Slave_ID="1")", R"(Slave_ID="12")");
    reads += QByteArray(readRow).replace(R"(Enable="Y")", R"(Enable=" y ")").replace(R"(Slave_ID="1")", R"(Slave_ID="13")");
    reads += QByteArray(readRow)
                 .replace(R"(Enable="Y" )", "")
                 .replace(R"(Port="502" )", "")
                 .replace(R"(Slave_ID="1")", R"(Slave_ID="14")");
    const Compiled compiled = compileAccess(accessXml(reads, writeRow("Holding Register", "1")));
    ASSERT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
    // Byte 8 of each record is the slave ID. Write records follow all read records, so the write
    // row's slave 2 lands in record 3.
    const char slaveIds[] = {11, 13, 14, 2};
    for (int record = 0; record < 4; ++record)
        EXPECT_EQ(compiled.bank2[record * 32 + 8], slaveIds[record]) << record;
    EXPECT_EQ(compiled.bank2.mid(2 * 32 + 14, 2), bytesFromHex("F6 01"));  // no Port: 502
    // Byte 9 is the function code, here 6 for a single holding register write.
    EXPECT_EQ(compiled.bank2[3 * 32 + 9], 6);
    // The record after the last one used stays zero, and the count is 4.
    EXPECT_EQ(compiled.bank2.mid(4 * 32, 32), QByteArray(32, '\0'));
    EXPECT_EQ(compiled.bank1.mid(72, 4), bytesFromHex("04 00 00 00"));
}

TEST(ModbusRequestTable, WithoutAccessFileTheTableIsEmpty)
{
    // Without the access file both banks are still written, with no records and a zero count.
    CompileTestProject project;
    ASSERT_TRUE(project.compile(103).ok());
    EXPECT_EQ(project.output(bank2), QByteArray(32768, '\0'));
    EXPECT_EQ(project.output(bank1).mid(72, 4), QByteArray(4, '\0'));
}

TEST(ModbusRequestTable, EmptyOptionalNumbersOfReadRowsTakeTheirDefaults)
{
    // A read row may leave Port, Position, Bit and Index_Topic empty or blank. Port falls back to
    // 502 and the other checked fields are zero.
    const QByteArray row = QByteArray(readRow)
                               .replace(R"(Port="502")", R"(Port="")")
                               .replace(R"(Position="0")", R"(Position="")")
                               .replace(R"(Bit="0")", R"(Bit=" ")")
                               .replace(R"(Index_Topic="-1")", R"(Index_Topic="")");
    const Compiled compiled = compileAccess(accessXml(row, ""));
    ASSERT_TRUE(compiled.result.ok()) << compiled.result.message.toStdString();
    EXPECT_EQ(compiled.bank2.mid(14, 2), bytesFromHex("F6 01"));
    EXPECT_EQ(compiled.bank2.mid(0, 4), QByteArray(4, '\0'));
    EXPECT_EQ(compiled.bank2.mid(20, 2), QByteArray(2, '\0'));
}

TEST(ModbusRequestTable, ConversionErrorsNameFileListRowAndAttribute)
{
    // A disabled row is not converted, so its bad address raises nothing, but it still counts
    // toward the row number of the next row.
    const QByteArray disabledBroken = R"(<row Enable="N" IP_Address="x"/>)";
    // Messages are compared as prefixes because an unreadable file ends with the parser's own
    // text. Read rows refuse an empty MaxError that write rows accept. Write rows refuse an empty
    // Position and a missing Bit, yet accept an empty Bit.
    const struct {
        QByteArray access;
        const char* message;
    } cases[] = {
        {accessXml(disabledBroken + QByteArray(readRow).replace(R"(PollTime="1000" )", ""), ""),
         "ModbusTCPM_SetAccess.xml, list Modbus_Read, row 2: the attribute PollTime is missing"},
        {accessXml(QByteArray(readRow).replace(R"(MaxError="0")", R"(MaxError="")"), ""),
         "ModbusTCPM_SetAccess.xml, list Modbus_Read, row 1: the attribute MaxError is not a number (\"\")"},
        {accessXml(QByteArray(readRow).replace(R"(Port="502")", R"(Port="50x")"), ""),
         "ModbusTCPM_SetAccess.xml, list Modbus_Read, row 1: the attribute Port is not a number (\"50x\")"},
        {accessXml(QByteArray(readRow).replace(R"(PollTime="1000")", R"(PollTime="9223372036854775807")"), ""),
         "ModbusTCPM_SetAccess.xml, list Modbus_Read, row 1: the attribute PollTime is out of range "
         "(\"9223372036854775807\")"},
        {accessXml(QByteArray(readRow).replace("192.168.1.125", "192.168.1"), ""),
         "ModbusTCPM_SetAccess.xml, list Modbus_Read, row 1: the attribute IP_Address is not an address (\"192.168.1\")"},
        {accessXml("", writeRow("Coil Status", "1", R"(Position="5")")),
         "ModbusTCPM_SetAccess.xml, list Modbus_Write, row 1: the attribute Bit is missing"},
        {accessXml("", writeRow("Coil Status", "1", R"(Position="" Bit="0")")),
         "ModbusTCPM_SetAccess.xml, list Modbus_Write, row 1: the attribute Position is not a number (\"\")"},
        {"<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read/></PROFINET_Master_to_Modbus_TCP_Master>",
         "ModbusTCPM_SetAccess.xml: the element Modbus_Write is missing"},
        {"<PROFINET_Master_to_Modbus_TCP_Master>", "ModbusTCPM_SetAccess.xml could not be read: "},
    };
    // Any conversion error leaves both banks unwritten.
    for (const auto& c : cases) {
        const Compiled compiled = compileAccess(c.access);
        EXPECT_TRUE(compiled.result.message.startsWith(QString::fromLatin1(c.message))) << compiled.result.message.toStdString();
        EXPECT_TRUE(compiled.bank1.isEmpty());
        EXPECT_TRUE(compiled.bank2.isEmpty());
    }
}

TEST(ModbusRequestTable, MoreRequestsThanTheTableHoldsAreRefused)
{
    // 512 read rows plus 512 write rows fill exactly 1024 records, and 1024 × 32 = 32768 bytes is
    // the whole of bank2.
    QByteArray reads;
    for (int i = 0; i < 512; ++i)
        reads += readRow;
    QByteArray writes;
    for (int i = 0; i < 512; ++i)
        writes += writeRow("Holding Register", "2");
    const Compiled full = compileAccess(accessXml(reads, writes));
    ASSERT_TRUE(full.result.ok()) << full.result.message.toStdString();
    // 00 04 00 00 is 1024 in little-endian order. Record 1023 is the last write row, a
    // two-register write, hence function 16.
    EXPECT_EQ(full.bank1.mid(72, 4), bytesFromHex("00 04 00 00"));
    EXPECT_EQ(full.bank2[1023 * 32 + 9], 16);

    // The 1025th request is refused by name, before any record lies outside the bank.
    const Compiled overfull = compileAccess(accessXml(reads + readRow, writes));
    EXPECT_FALSE(overfull.result.ok());
    EXPECT_EQ(overfull.result.message,
              QStringLiteral("ModbusTCPM_SetAccess.xml: more than 1024 enabled requests; the Modbus request table holds at most 1024"));
    EXPECT_TRUE(overfull.bank1.isEmpty());
    EXPECT_TRUE(overfull.bank2.isEmpty());
}

}  // namespace
}  // namespace lumicor::testing

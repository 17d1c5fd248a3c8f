/*
 * Tests the 2048-byte parameter image that a compilation writes to bank1.bin; its last four bytes
 * hold the little-endian sum of the first 2044. compileImage compiles a fresh project for a
 * product variant, with or without a ParGen.xml holding the given elements. The cases then compare
 * bytes at fixed offsets and recheck the checksum with storedChecksum and byteSum. The
 * little-endian field writers and the BACnet baud rate table are also checked on their own.
 */
#include "CompileTestProject.h"

#include "core/compile/CompileError.h"
#include "core/compile/LittleEndian.h"
#include "core/compile/ParameterImage.h"
#include "core/compile/ParameterImageLoader.h"

#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

const QString bank1 = QStringLiteral("bank1.bin");

quint32 storedChecksum(const QByteArray& image)
{
    quint32 value = 0;
    // Builds the value from byte 2047 down to byte 2044, so byte 2044 is the least significant.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(image[2044 + i]);
    return value;
}

quint32 byteSum(const QByteArray& image)
{
    // quint32 arithmetic, so the sum wraps past 2^32 - 1.
    quint32 sum = 0;
    for (qsizetype i = 0; i < 2044; ++i)
        sum += static_cast<quint8>(image[i]);
    return sum;
}

QByteArray compileImage(int variant, const Elements* settings)
{
    CompileTestProject project;
    // A null pointer writes no ParGen.xml, which is not the same as an empty one: the first gives
    // the reset image, the second every element's default.
    if (settings)
        project.writeParGen(*settings);
    const CompileResult result = project.compile(variant);
    EXPECT_TRUE(result.ok()) << result.message.toStdString();
    const QByteArray image = project.output(bank1);
    // The tests read the image at offsets: a bank not written whole fails here, not by a crash.
    EXPECT_EQ(image.size(), 2048);
    return image.size() == 2048 ? image : QByteArray(2048, '\0');
}

// A field that would reach past its bank stops the compilation instead of writing elsewhere.
TEST(BankFields, AreWrittenLittleEndianAndOnlyInsideTheBank)
{
    // putU32 writes 0x11223344 as 44 33 22 11 from offset 4, and putU16 writes 66 55 at the start.
    // putU32 at 5 would need bytes 5 to 8 of this 8-byte bank, putU8 at -1 lies before it, and
    // three characters of text at 6 would reach byte 8, so each of them throws.
    QByteArray bank(8, '\0');
    putU32(bank, 4, 0x11223344);
    putU16(bank, 0, 0x5566);
    EXPECT_EQ(bank, bytesFromHex("66 55 00 00 44 33 22 11"));
    EXPECT_THROW(putU32(bank, 5, 1), CompileError);
    EXPECT_THROW(putU8(bank, -1, 1), CompileError);
    EXPECT_THROW(putText(bank, 6, 3, QStringLiteral("abc")), CompileError);
}

TEST(ParameterImage, WithoutSettingsFileTheBankIsTheResetImage)
{
    const QByteArray image = compileImage(7, nullptr);
    ASSERT_EQ(image.size(), 2048);
    ParameterImage reset;
    // Apart from the checksum the bank equals a default-constructed ParameterImage. The 8 bytes at
    // 1644 stay zero here, while an empty settings file puts 1.000 there.
    EXPECT_EQ(image.left(2044), reset.bytes().left(2044));
    EXPECT_EQ(image.mid(2044), bytesFromHex("4B 0B 00 00"));  // 2891
    EXPECT_EQ(image.mid(1644, 8), QByteArray(8, '\0'));
    EXPECT_EQ(image.mid(0, 16), bytesFromHex("90 D0 03 00 90 D0 03 00 00 00 00 00 80 25 00 00"));
    EXPECT_EQ(image.mid(436, 8), QByteArray(8, '\x08'));
}

TEST(ParameterImage, EmptySettingsFileGivesTheDefaultsOfEveryElement)
{
    const Elements none;
    const QByteArray image = compileImage(7, &none);
    // An empty file still fills in every element's default, such as 502 in both port fields at 54.
    // The DHCP flags and both DNS addresses stay zero, which changes the checksum to 3877.
    EXPECT_EQ(image.mid(1644, 8), QByteArray("1.000\0\0\0", 8));
    EXPECT_EQ(image.mid(40, 12), bytesFromHex("C0 A8 00 05 FF FF FF 00 FF FF FF FF"));
    EXPECT_EQ(image.mid(54, 4), bytesFromHex("F6 01 F6 01"));
    EXPECT_EQ(image.mid(1256, 2), bytesFromHex("00 00"));
    EXPECT_EQ(image.mid(1340, 4), QByteArray(4, '\0'));
    EXPECT_EQ(image.mid(1420, 4), QByteArray(4, '\0'));
    EXPECT_EQ(image.mid(2044), bytesFromHex("25 0F 00 00"));  // 3877
}

struct FieldCase {
    const char* name;
    int variant;
    Elements settings;
    qsizetype offset;
    const char* bytes;
};

TEST(ParameterImage, FieldsFromTheSettingsFile)
{
    const QString longName = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCD");
    const FieldCase cases[] = {
        {"gateway used", 7,
         {{"Modbus_TCP_Slave_EN_GAT", QStringLiteral("1")}, {"Modbus_TCP_Slave_GAT1", QStringLiteral("10")},
          {"Modbus_TCP_Slave_GAT2", QStringLiteral("0")}, {"Modbus_TCP_Slave_GAT3", QStringLiteral("0")},
          {"Modbus_TCP_Slave_GAT4", QStringLiteral("254")}},
         48, "0A 00 00 FE"},
        {"gateway switch not exactly 1", 7, {{"Modbus_TCP_Slave_EN_GAT", QStringLiteral("true")}}, 48, "FF FF FF FF"},
        {"slave port low 16 bits", 7, {{"Modbus_TCP_Slave_Port", QStringLiteral("65537")}}, 54, "01 00 01 00"},
        {"read with input functions", 7, {{"Modbus_TCP_Slave_Read_Input_Register", QStringLiteral("1")}}, 97, "40"},
        {"host name cut to 31 characters", 7, {{"Eth_Conn_Device_Name", longName}}, 1300,
         "61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70 71 72 73 74 75 76 77 78 79 7A 30 31 32 33 34 00"},
        {"DNS off keeps zeros", 7,
         {{"Eth_Conn_Enable_DNS", QStringLiteral("0")}, {"Eth_Conn_Primary_DNS1", QStringLiteral("1")}}, 1420, "00 00 00 00"},
        {"DNS on, primary defaults", 7, {{"Eth_Conn_Enable_DNS", QStringLiteral("1")}}, 1420, "08 08 08 08"},
        {"DNS on, secondary defaults", 7, {{"Eth_Conn_Enable_DNS", QStringLiteral("1")}}, 1340, "08 08 04 04"},
        {"DHCP flags", 7, {{"Eth_Conn_DHCP_Cable", QStringLiteral("1")}, {"Eth_Conn_DHCP_WiFi", QStringLiteral("1")}}, 1256, "03 00"},
        {"MS/TP baud rate index 5", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_Ser_Baudrate", QStringLiteral("5")}}, 400,
         "00 C2 01 00 00 00 00 00 00 00 00 00 00 C2 01 00"},
        {"MS/TP leaves the BACnet/IP fields", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_PORT", QStringLiteral("4000")}}, 40,
         "00 00 00 00 FF FF FF 00 FF FF FF FF 10 27 11 27 11 27 00 00"},
        {"MS/TP baud rate index out of the list", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_Ser_Baudrate", QStringLiteral("9")}}, 412, "80 25 00 00"},
        {"MS/TP baud rate not a number", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_Ser_Baudrate", QStringLiteral("abc")}}, 412, "00 E1 00 00"},
        {"MS/TP defaults", 9, {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}}, 256, "00 01 01"},
        {"MS/TP network", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_Ser_Network", QStringLiteral("65535")}},
         270, "FF FF"},
        {"MS/TP device instance", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_Ser_DEV_IDE", QStringLiteral("4194302")}},
         300, "FE FF 3F 00"},
        {"MS/TP name", 9,
         {{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-B2")}, {"BACnet_Ser_NAME_STA", QStringLiteral("mstp")}}, 80,
         "6D 73 74 70 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"BACnet/IP port", 9, {{"Select_Product_Code", QStringLiteral("GW52M09-IP-B2")}, {"BACnet_PORT", QStringLiteral("4000")}}, 58, "A0 0F"},
        {"BACnet/IP without product code", 9, {}, 58, "C0 BA"},
        {"BACnet/IP identifier", 9, {{"BACnet_DEV_IDE", QStringLiteral("-1")}}, 308, "FF FF FF FF"},
        {"BACnet/IP default name", 9, {}, 80, "64 65 76 69 63 65 6E 61 6D 65 31 00 00 00 00 00"},
        {"name cut to 15 characters", 9, {{"BACnet_NAME_STA", longName}}, 80,
         "61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 00"},
        {"BACnet table address", 9, {}, 248, "00 00 08 00"},
        {"Modbus master time-out and delay defaults", 103, {}, 32, "E8 03 00 00 64 00 00 00"},
        {"Modbus master address group", 103,
         {{"Modbus_TCP_Master_IP4", QStringLiteral("9")}, {"Modbus_TCP_Master_EN_GAT", QStringLiteral("1")}}, 40,
         "C0 A8 00 09 FF FF FF 00 C0 A8 00 01"},
        {"Modbus table address", 103, {}, 196, "00 00 08 00"},
        {"PROFINET sizes", 23, {{"PROFINET_NB_OUT", QStringLiteral("100")}}, 116, "9E 05 00 00 64 00 00 00"},
        {"PROFINET name", 23, {{"PROFINET_NAME_STA", QStringLiteral("io-dev")}}, 80, "69 6F 2D 64 65 76 00"},
    };
    // For an MS/TP code, baud index 5 gives 115200, written at 400 and again at 412. An index
    // outside the list gives 9600 and a non-number gives 57600, and BACnet_PORT does not reach the
    // IP fields. An IP code writes port 4000 as A0 0F, while no product code leaves 47808 (C0 BA).
    for (const FieldCase& c : cases) {
        const QByteArray image = compileImage(c.variant, &c.settings);
        const QByteArray expected = bytesFromHex(c.bytes);
        EXPECT_EQ(image.mid(c.offset, expected.size()).toHex(' '), expected.toHex(' ')) << c.name;
        // The checksum must equal the byte sum after every field change, not only for the
        // defaults.
        EXPECT_EQ(storedChecksum(image), byteSum(image)) << c.name;
    }
}

TEST(ParameterImage, MstpParityIsTheListIndex)
{
    // Parity text 0, 1 or 2 is written as that number at both 424 and 427.
    for (const char* parity : {"0", "1", "2"}) {
        const Elements settings{{"Select_Product_Code", QStringLiteral("GW52M09-MSTP-N5T-B2")},
                                {"BACnet_Ser_Parity", QString::fromLatin1(parity)}};
        const QByteArray image = compileImage(9, &settings);
        const char code = static_cast<char>(parity[0] - '0');
        EXPECT_EQ(image[427], code) << parity;
        EXPECT_EQ(image[424], code) << parity;
    }
}

TEST(ParameterImage, BaudRateTable)
{
    const qint64 rates[] = {9600, 19200, 38400, 57600, 76800, 115200};
    // Indices 0 to 5 select the rate in list order; -1 and 6, outside the list, fall back to 9600.
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(bacnetBaudRate(index), rates[index]);
    EXPECT_EQ(bacnetBaudRate(-1), 9600);
    EXPECT_EQ(bacnetBaudRate(6), 9600);
}

}  // namespace
}  // namespace lumicor::testing

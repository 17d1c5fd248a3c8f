/*
 * Checks ModbusTcpMasterRules, which keeps a read table and a write table of Modbus TCP polling
 * rows. validate goes over both tables and returns the first fault as text that starts with the
 * row and the table, while firstFault gives the fault as a catalogue entry. load fills both tables
 * from the Modbus_Read and Modbus_Write lists of one file, filling in missing optional attributes,
 * and buildDocument writes every attribute back. A file that lacks a required attribute loads as
 * far as it can and is marked unreadable. Saving over it keeps the original in a .bak file.
 */
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using M = ModbusTcpMasterRules;

// A valid enabled read row: holding registers 0..9 of slave 1 at 192.168.1.10.
void fillReadRow(RuleTable& table, int row)
{
    // Texts in column order: enable, address, port, slave, type, register address, count, poll
    // time, max error, position, bit, swap, word swap, topic index, mnemonic.
    table.setRowTexts(row, {"Y", "192.168.1.10", "502", "1", "Holding Register", "0", "10", "1000", "0", "0", "0",
                            "N", "N", "", "meter"});
}

// A valid enabled write row on the same slave and registers as the read row.
void fillWriteRow(RuleTable& table, int row)
{
    table.setRowTexts(row, {"Y", "192.168.1.10", "502", "1", "Holding Register", "0", "10", "1000", "Y", "N", "0",
                            "0", "0", "N", "N", "setpoint"});
}

// Each case starts from two valid rows in each table and changes only row 2 of the table it picks.
struct ValidationCase {
    const char* name;
    bool writeTable;
    std::vector<std::pair<int, QString>> cells;  // changed cells of row 2
    QString expected;                            // empty: passes
};

class ModbusValidation : public ::testing::TestWithParam<ValidationCase> {};

TEST_P(ModbusValidation, ReportsTheFirstFaultOfTheRow)
{
    const ValidationCase& c = GetParam();
    M rules;
    // Row 1 stays valid in both tables, so every fault is reported for row 2, and the last case
    // counts one filled row before it.
    for (int row = 1; row <= 2; ++row) {
        fillReadRow(rules.read, row);
        fillWriteRow(rules.write, row);
    }
    RuleTable& table = c.writeTable ? rules.write : rules.read;
    for (const auto& [column, text] : c.cells)
        table.setCell(2, column, text);
    const Catalogue catalogue;
    EXPECT_EQ(rules.validate(catalogue), c.expected) << c.name;
}

// Disabled rows are not checked. A poll time of 0 fails only in the read table. A port that is not
// a number fails its range check. A blank address ends the table, so a row 2 with other texts is
// refused instead of being dropped.
const QString readPrefix = QStringLiteral("Error row 2!! [Modbus Read] ");
// Both tables apply the byte-range check, but the read table's message says save where the write
// table's says read. A coil needs a start bit from 0 to 7 in both tables, and a blank or
// space-only bit fails.
const QString writePrefix = QStringLiteral("Error row 2!! [Modbus Write] ");

// Count limits depend on the type and the table: read registers 1 to 125, read coils and input
// status 1 to 2000, write registers 1 to 123, write coils 1 to 1968. The type is matched
// regardless of letter case, as the lower-case "input status" shows. Positions run from 0 to 1499:
// 5 registers at 1490 take bytes 1490 to 1499 and pass, while 6 reach 1501 and fail. Coils count
// bits from the start bit, so one coil at 1499 bit 7 fits and two do not.
INSTANTIATE_TEST_SUITE_P(
    Rows, ModbusValidation,
    ::testing::Values(
        ValidationCase{"valid tables", false, {}, {}},
        ValidationCase{"read register NPoint 126", false, {{M::ReadNPoint, "126"}},
                       readPrefix + "NPoint must be between 1 and 125"},
        ValidationCase{"read coil NPoint 2000", false, {{M::ReadType, "Coil Status"}, {M::ReadNPoint, "2000"}}, {}},
        ValidationCase{"read input status NPoint 2001", false,
                       {{M::ReadType, "input status"}, {M::ReadNPoint, "2001"}},
                       readPrefix + "NPoint must be between 1 and 2000"},
        ValidationCase{"write register NPoint 124", true, {{M::WriteNPoint, "124"}},
                       writePrefix + "NPoint must be between 1 and 123"},
        ValidationCase{"write coil NPoint 1969", true, {{M::WriteType, "Coil Status"}, {M::WriteNPoint, "1969"}},
                       writePrefix + "NPoint must be between 1 and 1968"},
        ValidationCase{"last byte 1499", false, {{M::ReadPosition, "1490"}, {M::ReadNPoint, "5"}}, {}},
        ValidationCase{"last byte 1501", false, {{M::ReadPosition, "1490"}, {M::ReadNPoint, "6"}},
                       readPrefix + "Too many bytes to save starting from the Position indicate"},
        ValidationCase{"coil at the last bit", false,
                       {{M::ReadType, "Coil Status"}, {M::ReadPosition, "1499"}, {M::ReadBit, "7"}, {M::ReadNPoint, "1"}},
                       {}},
        ValidationCase{"coil beyond the last bit", false,
                       {{M::ReadType, "Coil Status"}, {M::ReadPosition, "1499"}, {M::ReadBit, "7"}, {M::ReadNPoint, "2"}},
                       readPrefix + "Too many bytes to save starting from the Position indicate"},
        ValidationCase{"coil without start bit", false, {{M::ReadType, "Coil Status"}, {M::ReadBit, ""}},
                       readPrefix + "Bit must be between 0 and 7"},
        ValidationCase{"write coil without start bit", true, {{M::WriteType, "Coil Status"}, {M::WriteBit, " "}},
                       writePrefix + "Bit must be between 0 and 7"},
        ValidationCase{"three-part address", false, {{M::ReadIp, "192.168.1"}},
                       readPrefix + "Slave IP Address must be a valid TCP IP Address (Ex. 192.168.1.125)"},
        ValidationCase{"disabled row with a bad address", false, {{M::ReadEnable, "N"}, {M::ReadIp, "x"}}, {}},
        ValidationCase{"read poll time 0", false, {{M::ReadPollTime, "0"}},
                       readPrefix + "Poll Time must be between 1 and 100000000"},
        ValidationCase{"write poll time 0", true, {{M::WritePollTime, "0"}}, {}},
        ValidationCase{"port not a number", false, {{M::ReadPort, "abc"}}, readPrefix + "Port must be between 0 and 65535"},
        ValidationCase{"slave id 0", true, {{M::WriteSlaveId, "0"}}, writePrefix + "Slave ID must be between 1 and 247"},
        ValidationCase{"no type", false, {{M::ReadType, ""}},
                       readPrefix + "Type must be Coil Status or Input Status or Holding Register or Input Register"},
        ValidationCase{"address 65536", true, {{M::WriteAddress, "65536"}},
                       writePrefix + "Address must be between 0 and 65535"},
        ValidationCase{"max error negative", true, {{M::WriteMaxError, "-1"}},
                       writePrefix + "Max Error must be between 0 and 100000000"},
        ValidationCase{"position 1500", true, {{M::WritePosition, "1500"}},
                       writePrefix + "Position must be between 0 and 1499"},
        ValidationCase{"write last byte beyond the array", true, {{M::WritePosition, "1499"}},
                       writePrefix + "Too many bytes to read starting from the Position indicate"},
        ValidationCase{"empty address before filled rows", false, {{M::ReadIp, "  "}, {M::ReadPort, "x"}},
                       "Row 2 has no Slave IP Address, so it would not be saved, nor any row after it (1 filled row "
                       "in all). Fill in or delete row 2."}),
    [](const auto& info) {
        // Parameterised test names may hold only letters, digits and underscores, so every other
        // character becomes an underscore. The cast keeps isalnum away from negative char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Exactly four dot-separated numbers from 0 to 255 pass. Three or five parts, an empty part, 256
// or letters all give the same entry, 2339.
TEST(ModbusAddressCheck, AcceptsOnlyFourOctets)
{
    M rules;
    fillReadRow(rules.read, 1);
    for (const char* good : {"192.168.1.125", "0.0.0.0"}) {
        rules.read.setCell(1, M::ReadIp, QLatin1String(good));
        EXPECT_FALSE(rules.firstFault().failed()) << good;
    }
    for (const char* bad : {"192.168.1", "192.168.1.256", "192.168.1.1.5", "192..1.1", "a.b.c.d"}) {
        rules.read.setCell(1, M::ReadIp, QLatin1String(bad));
        EXPECT_EQ(rules.firstFault().entry, 2339) << bad;
    }
}

TEST(ModbusFile, LoadsWithDefaultsAndSavesBothLists)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ModbusTCPM_SetAccess.xml");
    testing::writeFile(path,
                       "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
                       "<row IP_Address=\"10.0.0.1\" Port=\"502\" Slave_ID=\"3\" Type=\"Input Register\" Address=\"7\" "
                       "NPoint=\"2\" PollTime=\"500\" MaxError=\"0\" Position=\"4\" Bit=\"0\" Index_Topic=\"5\" "
                       "Mnemonic=\" room \"/></Modbus_Read><Modbus_Write>"
                       "<row Enable=\"N\" IP_Address=\"10.0.0.2\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\" "
                       "Address=\"0\" NPoint=\"1\" PollTime=\"0\" OnChange=\"Y\" MaxError=\"0\" Position=\"0\" "
                       "Bit=\"3\" Mnemonic=\"\"/></Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>");
    // A read row without Enable loads enabled, missing Swap and SwapWord load as N, a write row
    // without OnCMD gets N, and the mnemonic keeps its blanks.
    M rules;
    rules.load(path);
    EXPECT_FALSE(rules.file.xml().unreadable());
    // Index 5 names no topic of the (empty) list: the device reads the number, so it stays.
    EXPECT_EQ(rules.read.rowTexts(1), (QStringList{"Y", "10.0.0.1", "502", "3", "Input Register", "7", "2", "500", "0",
                                                   "4", "0", "N", "N", "5", " room "}));
    EXPECT_EQ(rules.read.cell(2, M::ReadEnable), "Y") << "empty rows start enabled";
    EXPECT_EQ(rules.write.cell(1, M::WriteOnCmd), "N");
    EXPECT_EQ(rules.write.cell(1, M::WriteEnable), "N");

    pugi::xml_document document;
    // buildDocument writes every attribute, defaults included, in a fixed order for each list, and
    // only the filled row of each table.
    rules.buildDocument(document);
    EXPECT_EQ(serializeXml(document, XmlLayout::Compact).toStdString(),
              "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Read>"
              "<row Enable=\"Y\" IP_Address=\"10.0.0.1\" Port=\"502\" Slave_ID=\"3\" Type=\"Input Register\" "
              "Address=\"7\" NPoint=\"2\" PollTime=\"500\" MaxError=\"0\" Position=\"4\" Bit=\"0\" Swap=\"N\" "
              "SwapWord=\"N\" Index_Topic=\"5\" Mnemonic=\" room \"/></Modbus_Read><Modbus_Write>"
              "<row Enable=\"N\" IP_Address=\"10.0.0.2\" Port=\"502\" Slave_ID=\"1\" Type=\"Coil Status\" "
              "Address=\"0\" NPoint=\"1\" PollTime=\"0\" OnChange=\"Y\" OnCMD=\"N\" MaxError=\"0\" Position=\"0\" "
              "Bit=\"3\" Swap=\"N\" SwapWord=\"N\" Mnemonic=\"\"/></Modbus_Write>"
              "</PROFINET_Master_to_Modbus_TCP_Master><!--SW_VERSION = 1.000-->");
}

// Port is required. Without it the load stops, marks the file unreadable and names the file, the
// row and the list, yet the address read before the fault is still shown.
TEST(ModbusFile, MissingRequiredAttributeMakesTheFileUnreadable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ModbusTCPM_SetAccess.xml");
    const QByteArray original = "<PROFINET_Master_to_Modbus_TCP_Master><Modbus_Write>"
                                "<row IP_Address=\"10.0.0.2\"/></Modbus_Write></PROFINET_Master_to_Modbus_TCP_Master>";
    testing::writeFile(path, original);
    M rules;
    rules.load(path);
    const Catalogue english;
    ASSERT_TRUE(rules.file.xml().unreadable());
    EXPECT_TRUE(rules.file.xml().problemMessage(english).contains("ModbusTCPM_SetAccess.xml"));
    EXPECT_TRUE(rules.file.xml().problemMessage(english).contains("row 1 of Modbus_Write has no attribute Port"));
    EXPECT_EQ(rules.write.cell(1, M::WriteIp), "10.0.0.2") << "what could be read is shown";

    // With no answers queued on the fake boxes, the save over the unreadable file goes ahead, and
    // the original bytes are kept in path.bak.
    testing::FakeMessageBoxes boxes;
    EXPECT_TRUE(rules.file.confirmAndSave({}, [&](pugi::xml_document& d) { rules.buildDocument(d); }, boxes, english));
    EXPECT_EQ(testing::readFile(path + ".bak"), original);
}

}  // namespace
}  // namespace lumicor

/*
 * Fills bank 2, the Modbus TCP master request table, from ModbusTCPM_SetAccess.xml.
 * Load_Modbus_Tables walks the Modbus_Read list and then the Modbus_Write list. Each enabled row
 * goes through fillRecord into the next 32-byte record, so reads come before writes and records
 * are consecutive. The enabled count is stored in the parameter image, and
 * Add_Modbus_Tables_To_Bank returns the records. A load does not clear records past the count;
 * only Reset_Modbus_Tables zeros them.
 */
#include "core/compile/ModbusRequestTable.h"

#include "core/common/DecimalText.h"
#include "core/common/Xml.h"
#include "core/compile/CompileError.h"
#include "core/compile/CompileProject.h"
#include "core/compile/LittleEndian.h"
#include "core/compile/ParameterImage.h"
#include "core/compile/RowReader.h"
#include "core/compile/XmlChildren.h"

namespace lumicor {
namespace {

const QString accessFile = QStringLiteral("ModbusTCPM_SetAccess.xml");

// Case-insensitive but untrimmed, so " y" does not count as yes.
bool upperY(const QString& text)
{
    return text.toUpper() == QLatin1String("Y");
}

// The slave address as one integer, first number most significant. The first three parts end
// at the next "."; the fourth is the rest.
qint64 slaveAddress(const RowReader& row)
{
    const QString text = row.required("IP_Address");
    qint64 address = 0;
    qsizetype start = 0;
    for (int part = 0; part < 4; ++part) {
        qsizetype end = part < 3 ? text.indexOf(u'.', start) : text.size();
        if (end < 0)
            end = text.size();
        const std::optional<qint64> value = parseDecimal(text.mid(start, end - start));
        if (!value)
            throw CompileError(QStringLiteral("%1: the attribute IP_Address is not an address (\"%2\")")
                                   .arg(row.location(), text));
        address = (address << 8) + *value;
        // After the last part end equals the size, and qMin keeps start from moving past the end
        // of the text.
        start = qMin(end + 1, text.size());
    }
    return address;
}

void fillRecord(QByteArray& records, qsizetype at, const RowReader& row, bool write)
{
    // Read first because both the function code and the data-byte count depend on it.
    const qint64 points = row.requiredNumber("NPoint");
    const int function = modbusFunctionCode(write, row.required("Type"), points);
    // Flag bits: 1 OnChange, 4 Swap, 8 SwapWord, 16 OnCMD; they are stored at offset 31 once all
    // are known.
    quint8 flags = 0;
    // A read row takes its swap-bytes flag only from an exact "Y"; every other flag ignores case.
    const QString swap = row.optional("Swap");
    if (write ? upperY(swap) : swap == QLatin1String("Y"))
        flags |= 4;
    if (upperY(row.optional("SwapWord")))
        flags |= 8;
    // Record layout by offset: 0 position, 2 bit, 4 poll time, 8 slave id, 9 function, 10 address,
    // 12 points, 14 port, 16 IP, 20 topic index, 24 max error, 30 data bytes, 31 flags.
    putU32(records, at + 16, slaveAddress(row));
    // Port falls back to 502 when the attribute is absent.
    putU16(records, at + 14, row.optionalNumber("Port", 502));
    putU8(records, at + 8, row.requiredNumber("Slave_ID"));
    putU8(records, at + 9, function);
    putU16(records, at + 12, points);
    putU16(records, at + 10, row.requiredNumber("Address"));
    // Example: 20 points with function 1 give (20+7)/8 = 3 bytes, while 20 holding registers give
    // 40. putU8 keeps only the low 8 bits.
    putU8(records, at + 30, modbusDataBytes(function, points));
    if (write) {
        // Write rows take PollTime and MaxError as optional with 0 and require Position; read rows
        // do the reverse.
        putU32(records, at + 4, row.optionalNumber("PollTime", 0));
        putU32(records, at + 24, row.optionalNumber("MaxError", 0));
        if (upperY(row.optional("OnChange")))
            flags |= 1;
        if (upperY(row.optional("OnCMD")))
            flags |= 16;
        putU16(records, at + 0, row.requiredNumber("Position"));
        putU16(records, at + 2, row.presentNumber("Bit", 0));
    } else {
        putU32(records, at + 4, row.requiredNumber("PollTime"));
        putU32(records, at + 24, row.requiredNumber("MaxError"));
        putU16(records, at + 0, row.optionalNumber("Position", 0));
        putU16(records, at + 2, row.optionalNumber("Bit", 0));
        // Only read records set the topic index; write records leave bytes 20–23 as they were.
        putU16(records, at + 20, row.optionalNumber("Index_Topic", 0));
    }
    putU8(records, at + 31, flags);
}

}  // namespace

int modbusFunctionCode(bool write, const QString& type, qint64 points)
{
    // Type is compared case-insensitively, and an unknown type yields 0, which is stored as the
    // function code without error.
    const QString upper = type.toUpper();
    if (write) {
        if (upper == QLatin1String("COIL STATUS"))
            return points == 1 ? 5 : 15;
        if (upper == QLatin1String("HOLDING REGISTER"))
            return points == 1 ? 6 : 16;
        return 0;
    }
    static const char* const readTypes[] = {"COIL STATUS", "INPUT STATUS", "HOLDING REGISTER", "INPUT REGISTER"};
    // A read code is the 1-based position in readTypes: coil status 1, input status 2, holding
    // register 3, input register 4.
    for (int code = 1; code <= 4; ++code) {
        if (upper == QLatin1String(readTypes[code - 1]))
            return code;
    }
    return 0;
}

qint64 modbusDataBytes(int functionCode, qint64 points)
{
    // Codes 1, 2, 5 and 15 carry bits packed eight to a byte; every other code, 0 included, counts
    // two bytes per register.
    const bool bits = functionCode == 1 || functionCode == 2 || functionCode == 5 || functionCode == 15;
    return bits ? (points + 7) / 8 : 2 * points;
}

void ModbusRequestTable::Reset_Modbus_Tables()
{
    // Zeros all 32768 bytes, so records that no row fills stay zero.
    records_ = QByteArray(BankSize, '\0');
}

void ModbusRequestTable::Load_Modbus_Tables(const CompileProject& project, ParameterImage& image)
{
    int count = 0;
    pugi::xml_document document;
    // When the file does not load, no record is touched and the count stored below is 0.
    if (project.loadXml(accessFile, document)) {
        const pugi::xml_node root = rootElement(document);
        // Reads are processed first, so read records always precede write records in the bank.
        for (const char* list : {"Modbus_Read", "Modbus_Write"}) {
            const bool write = QLatin1String(list) == QLatin1String("Modbus_Write");
            int position = 0;
            for (const pugi::xml_node& node : elementChildren(requiredChild(root, list, accessFile))) {
                const RowReader row(node, accessFile, QLatin1String(list), ++position);
                // A row without Enable counts as enabled. An Enable other than Y (trimmed, any
                // case) skips the row without using capacity, but position still advances.
                if (row.has("Enable") && row.required("Enable").trimmed().toUpper() != QLatin1String("Y"))
                    continue;
                // Checked before filling, so the 1025th enabled row throws after the 1024 records
                // are already written.
                if (count == Capacity)
                    throw CompileError(QStringLiteral("%1: more than %2 enabled requests; the Modbus request table "
                                                      "holds at most %2")
                                           .arg(accessFile).arg(Capacity));
                // count*RecordSize is the byte offset; count 1023 gives 32736, the start of the
                // last record.
                fillRecord(records_, count * RecordSize, row, write);
                ++count;
            }
        }
    }
    image.setU32(ParameterImage::ModbusRequestCount, count);
}

}  // namespace lumicor

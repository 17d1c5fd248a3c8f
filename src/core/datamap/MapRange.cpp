/*
 * Turns the rows of one map table into the bit ranges they fill or read in the gateway's data
 * areas. tableRanges picks the reader for the table and passes it the columns and bit-addressed
 * types it needs. Each reader hands every usable row to a RangeSink, which appends it with the
 * table, the area and the access accessOf gives for them. Cells are read through amount, whose
 * clamp keeps positions, lengths and the bit numbers made from them well within int.
 */
#include "core/datamap/MapRange.h"

#include "core/common/DecimalText.h"
#include "core/compile/BacnetObjectTable.h"
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/profinet/mapping/ProfinetMasterMapping.h"
#include "core/tables/TableFile.h"

#include <algorithm>
#include <optional>

namespace lumicor {
namespace {

// No window lets a position or length reach this far; a hand-edited file may.
constexpr qint64 farthestByte = 1 << 20;

// A cell read as a count of bytes or bits: nullopt when it is not a number or negative.
std::optional<int> amount(const RuleTable& table, int row, int column)
{
    // Values above farthestByte are clamped to it rather than refused: 5000000 becomes 1048576.
    const std::optional<qint64> value = parseDecimal(table.cell(row, column));
    if (!value || *value < 0)
        return std::nullopt;
    return static_cast<int>(std::min(*value, farthestByte));
}

bool enabled(const RuleTable& table, int row, int column)
{
    // Only a cell reading Y after trimming, in either letter case, is on; a blank cell is off.
    return table.cell(row, column).trimmed().toUpper() == QLatin1String("Y");
}

// Holds a reference to the caller's vector, so it must not outlive that vector.
struct RangeSink {
    MapTable table;
    std::vector<MapRange>& ranges;

    void add(int row, DataArea area, BitRange bits, const QString& mnemonic) const
    {
        ranges.push_back({table, row, area, accessOf(table, area), bits, mnemonic});
    }
};

void bacnetRanges(const RuleTable& rows, const RangeSink& sink)
{
    using B = BacnetSlaveObjects;
    // BACnet rows address one area: the first that tableAccesses lists for the table, for both
    // read and write tables.
    const DataArea area = tableAccesses(sink.table).front().area;
    const int used = usedRowCount(rows, B::DataType);
    for (int row = 1; row <= used; ++row) {
        const QString type = rows.cell(row, B::DataType);
        const std::optional<int> position = amount(rows, row, B::Position);
        // A type bacnetObjectType rejects, or a Position that is not a non-negative number, gives
        // no range.
        if (bacnetObjectType(type) < 0 || !position)
            continue;  // compiled into no record
        // Other types cover whole bytes: Position 10 with Length 4 gives bits {80, 112}, and a
        // missing or zero Length counts as one byte.
        const QString upper = type.trimmed().toUpper();
        BitRange bits;
        if (upper == QLatin1String("BINARY INPUT") || upper == QLatin1String("BINARY OUT")
            || upper == QLatin1String("BINARY VALUE")) {
            // Binary types take one bit. Position 3 with Bit 5 gives {29, 30}, and a missing Bit
            // counts as 0.
            const int bit = *position * 8 + amount(rows, row, B::Bit).value_or(0);
            bits = {bit, bit + 1};
        } else {
            // A length the window does not check (Integer Value) still places the value's first byte.
            bits = BitRange::bytes(*position, std::max(1, amount(rows, row, B::Length).value_or(0)));
        }
        sink.add(row, area, bits, rows.cell(row, B::Mnemonic));
    }
}

struct ModbusColumns {
    int enable, ip, type, nPoint, position, bit, mnemonic;
    // Upper-cased type texts whose points are single bits; every other type takes two bytes per
    // point.
    QStringList statusTypes;  // addressed bit by bit
};

void modbusRanges(const RuleTable& rows, const ModbusColumns& columns, const RangeSink& sink)
{
    const DataArea area = tableAccesses(sink.table).front().area;
    const int used = usedRowCount(rows, columns.ip);
    for (int row = 1; row <= used; ++row) {
        const std::optional<int> position = amount(rows, row, columns.position);
        const std::optional<int> points = amount(rows, row, columns.nPoint);
        // A row gives no range when it is off, when Position or N Point is not a number, or when
        // it has fewer than one point.
        if (!enabled(rows, row, columns.enable) || !position || !points || *points < 1)
            continue;
        BitRange bits;
        if (columns.statusTypes.contains(rows.cell(row, columns.type).trimmed().toUpper())) {
            const int first = *position * 8 + amount(rows, row, columns.bit).value_or(0);
            // Bit types take one bit per point from Position * 8 plus the start bit: Position 2,
            // Bit 3 and 10 points give {19, 29}.
            bits = {first, first + *points};
        } else {
            // Other types take two bytes per point: Position 4 with 3 points gives {32, 80}.
            bits = BitRange::bytes(*position, 2 * *points);
        }
        sink.add(row, area, bits, rows.cell(row, columns.mnemonic));
    }
}

void mqttRanges(const RuleTable& rows, int topic, int dimension, int position, int mnemonic, const RangeSink& sink)
{
    const DataArea area = tableAccesses(sink.table).front().area;
    const int used = usedRowCount(rows, topic);
    for (int row = 1; row <= used; ++row) {
        const std::optional<int> first = amount(rows, row, position);
        const std::optional<int> size = amount(rows, row, dimension);
        // An MQTT row needs a position and a size above zero. No enable cell is checked.
        if (first && size && *size > 0)
            sink.add(row, area, BitRange::bytes(*first, *size), rows.cell(row, mnemonic));
    }
}

// The mapping names no place in the gateway's areas: its totals must fit them, so each enabled
// device's bytes follow those of the rows before it.
void profinetRanges(const RuleTable& rows, const RangeSink& sink)
{
    using P = ProfinetMasterMapping;
    // Running byte offsets in the input and output areas, advanced only by enabled rows.
    int input = 0;
    int output = 0;
    const int used = usedRowCount(rows, P::IpAddress);
    for (int row = 1; row <= used; ++row) {
        if (!enabled(rows, row, P::Enable))
            continue;
        // A missing or negative count reads as 0. That side then gets no range, while the other
        // side is still placed.
        const int inputs = amount(rows, row, P::NumInput).value_or(0);
        const int outputs = amount(rows, row, P::NumOutput).value_or(0);
        if (inputs > 0)
            sink.add(row, DataArea::Input, BitRange::bytes(input, inputs), rows.cell(row, P::Mnemonic));
        if (outputs > 0)
            sink.add(row, DataArea::Output, BitRange::bytes(output, outputs), rows.cell(row, P::Mnemonic));
        // The next device starts where this one ends. Devices of 16 and 8 input bytes take bytes 0
        // to 15 and 16 to 23. The sum is done in qint64 and clamped to farthestByte, so the offset
        // cannot overflow int.
        input = std::min<qint64>(farthestByte, qint64(input) + inputs);
        output = std::min<qint64>(farthestByte, qint64(output) + outputs);
    }
}

}  // namespace

std::vector<MapRange> tableRanges(MapTable table, const RuleTable& rows)
{
    using M = ModbusTcpMasterRules;
    std::vector<MapRange> ranges;
    // The sink refers to ranges, so the readers append straight into the vector returned.
    const RangeSink sink{table, ranges};
    switch (table) {
    case MapTable::BacnetRead:
    case MapTable::BacnetWrite:
        bacnetRanges(rows, sink);
        break;
    case MapTable::ModbusRead:
        // Read rules treat both coil and input status as bits; write rules treat only coil status
        // as bits.
        modbusRanges(rows,
                     {M::ReadEnable, M::ReadIp, M::ReadType, M::ReadNPoint, M::ReadPosition, M::ReadBit,
                      M::ReadMnemonic, {QStringLiteral("COIL STATUS"), QStringLiteral("INPUT STATUS")}},
                     sink);
        break;
    case MapTable::ModbusWrite:
        modbusRanges(rows,
                     {M::WriteEnable, M::WriteIp, M::WriteType, M::WriteNPoint, M::WritePosition, M::WriteBit,
                      M::WriteMnemonic, {QStringLiteral("COIL STATUS")}},
                     sink);
        break;
    case MapTable::Publish:
        mqttRanges(rows, PubTopic, PubDimension, PubPosition, PubMnemonic, sink);
        break;
    case MapTable::Subscribe:
        mqttRanges(rows, SubTopic, SubDimension, SubPosition, SubMnemonic, sink);
        break;
    case MapTable::ProfinetMapping:
        profinetRanges(rows, sink);
        break;
    }
    return ranges;
}

}  // namespace lumicor

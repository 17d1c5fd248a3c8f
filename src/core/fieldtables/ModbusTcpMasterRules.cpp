/*
 * Holds the Modbus TCP master's read and write tables, each with a static column record. A
 * ModbusChecks value names the cells, fault texts and limits that one table's row checks use, so
 * one rowFault serves both tables. load resets both tables and fills them from the Modbus_Read and
 * Modbus_Write elements. firstFault reports gaps in either table before any row fault, then the
 * read table's first fault before the write table's; buildDocument writes both tables back. The
 * read table's hidden topic column passes through readAttributes, which turns topic names into
 * List_Publish_Topic indices and back.
 */
#include "core/fieldtables/ModbusTcpMasterRules.h"

#include "core/common/Helpers.h"
#include "core/fieldtables/ColumnLists.h"
#include "core/tables/RowGap.h"

namespace lumicor {
namespace {

using M = ModbusTcpMasterRules;

// Type choices of each table's Type column; the write table offers two of the four read types.
const QStringList readTypes{QStringLiteral("Coil Status"), QStringLiteral("Input Status"),
                            QStringLiteral("Holding Register"), QStringLiteral("Input Register")};
const QStringList writeTypes{QStringLiteral("Coil Status"), QStringLiteral("Holding Register")};

// The cells and fault texts of one table's checks; the read and write tables differ only in these.
struct ModbusChecks {
    M::Table table;
    int ip, port, slaveId, type, address, nPoint, pollTime, maxError, position, bit;
    int ipText, portText, slaveIdText, typeText, addressText, nPointText, pollTimeText, maxErrorText, positionText,
        bitText, tooManyText;
    int pollTimeMinimum;
    QStringList bitTypes;  // upper-cased types addressed by bit; the others are register types
    // Highest NPoint for a bit type; registerLimit is the highest for every other type.
    int bitTypeLimit;
    int registerLimit;
};

// Read rows need a poll time of at least 1 and treat both status types as bit types.
const ModbusChecks readChecks = {
    M::ReadTable, M::ReadIp, M::ReadPort, M::ReadSlaveId, M::ReadType, M::ReadAddress, M::ReadNPoint,
    M::ReadPollTime, M::ReadMaxError, M::ReadPosition, M::ReadBit,
    2339, 2340, 2341, 2342, 2343, 2344, 2399, 2346, 2347, 2348, 2349,
    1, {QStringLiteral("COIL STATUS"), QStringLiteral("INPUT STATUS")}, 2000, 125};

// Write rows accept a poll time of 0, treat only Coil Status as a bit type, and have lower NPoint
// limits than read rows.
const ModbusChecks writeChecks = {
    M::WriteTable, M::WriteIp, M::WritePort, M::WriteSlaveId, M::WriteType, M::WriteAddress, M::WriteNPoint,
    M::WritePollTime, M::WriteMaxError, M::WritePosition, M::WriteBit,
    2350, 2351, 2352, 2353, 2354, 2355, 2356, 2357, 2358, 2359, 2360,
    0, {QStringLiteral("COIL STATUS")}, 1968, 123};

bool inRange(const QString& text, int low, int high)
{
    // Text that is not a decimal number reads as -1. That fails every range used here, since each
    // low bound is 0 or more: "abc" as a port fails 0 to 65535.
    const int value = decimalOr(text, -1);
    return value >= low && value <= high;
}

// The fault of one enabled row; none when it passes.
TableFault rowFault(const RuleTable& table, int row, const ModbusChecks& checks)
{
    const auto cell = [&](int column) { return table.cell(row, column); };
    const auto fault = [&](int column, int entry, QString suffix = {}) {
        return TableFault{.row = row, .column = column, .table = checks.table, .entry = entry, .rowEntry = 2338,
                          .suffix = std::move(suffix)};
    };
    if (!splitIpv4(cell(checks.ip)).valid)
        return fault(checks.ip, checks.ipText);
    if (!inRange(cell(checks.port), 0, 65535))
        return fault(checks.port, checks.portText);
    if (!inRange(cell(checks.slaveId), 1, 247))
        return fault(checks.slaveId, checks.slaveIdText);
    if (cell(checks.type).trimmed().isEmpty())
        return fault(checks.type, checks.typeText);
    // Trimmed and upper-cased, so "coil status" counts as a bit type. Any other nonempty type,
    // even one outside the choices, is checked against the register limit.
    const bool bitType = checks.bitTypes.contains(cell(checks.type).trimmed().toUpper());
    if (!inRange(cell(checks.address), 0, 65535))
        return fault(checks.address, checks.addressText);
    const int limit = bitType ? checks.bitTypeLimit : checks.registerLimit;
    // The limit goes with the fault as its suffix. For example, a Holding Register read row with
    // NPoint 126 fails with suffix "125".
    if (!inRange(cell(checks.nPoint), 1, limit))
        return fault(checks.nPoint, checks.nPointText, QString::number(limit));
    if (!inRange(cell(checks.pollTime), checks.pollTimeMinimum, 100000000))
        return fault(checks.pollTime, checks.pollTimeText);
    if (!inRange(cell(checks.maxError), 0, 100000000))
        return fault(checks.maxError, checks.maxErrorText);
    if (!inRange(cell(checks.position), 0, M::NByte - 1))
        return fault(checks.position, checks.positionText, QString::number(M::NByte - 1));
    const int position = decimalOr(cell(checks.position), -1);
    const int points = decimalOr(cell(checks.nPoint), -1);
    // Register types take two bytes per point: position 10 with 5 points ends at byte 10 + 10 - 1
    // = 19.
    int lastByte = position + 2 * points - 1;
    if (bitType) {
        if (cell(checks.bit).trimmed().isEmpty())
            return fault(checks.bit, checks.bitText);
        // Bit types pack eight points per byte, starting at the Bit cell: position 10 with 20
        // points from bit 3 ends at byte 10 + (20 + 3 - 1) / 8 = 12.
        lastByte = position + (points + decimalOr(cell(checks.bit), 0) - 1) / 8;
    }
    // Data running past the end of the array is reported on the NPoint column for either type:
    // position 1499 with 1 register ends at byte 1500.
    if (lastByte >= M::NByte)
        return fault(checks.nPoint, checks.tooManyText);
    return {};
}

TableFault tableFault(const RuleTable& table, const ModbusChecks& checks)
{
    // Only rows up to the last used IP cell are checked, and only those whose first column (Enable
    // in both tables) is "Y" after trimming. The first failing row wins.
    const int rows = usedRowCount(table, checks.ip);
    for (int row = 1; row <= rows; ++row) {
        if (table.cell(row, 1).trimmed() != QLatin1String("Y"))
            continue;
        const TableFault fault = rowFault(table, row, checks);
        if (fault.failed())
            return fault;
    }
    return {};
}

void resetRows(RuleTable& table)
{
    // Column 1 is Enable in both tables, so every row starts enabled.
    table.numberRows();
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setCell(row, 1, QStringLiteral("Y"));
}

// Entries follow the ReadColumn order, because readAttributes finds the topic entry at index
// ReadTopic - 1, the fourteenth.
const TableRecord& readRecord()
{
    // The read table shows no header hints. The Topic column offers List_Publish_Topic, which
    // nothing fills; the column stays hidden.
    static const TableRecord record{2308, {
        {.title = 2309, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCaseAndBlanks, .width = 50,
         .attribute = "Enable", .missing = "Y"},
        {.title = 2310, .width = 110, .attribute = "IP_Address"},
        {.title = 2311, .width = 50, .attribute = "Port"},
        {.title = 2312, .width = 60, .attribute = "Slave_ID"},
        {.title = 2313, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 120,
         .choices = readTypes, .attribute = "Type"},
        {.title = 2314, .width = 60, .attribute = "Address"},
        {.title = 2315, .width = 55, .attribute = "NPoint"},
        {.title = 2316, .width = 65, .attribute = "PollTime"},
        {.title = 2317, .width = 65, .attribute = "MaxError"},
        {.title = 2318, .kind = ColumnKind::FixedList, .width = 65, .choices = numberChoices(M::NByte - 1),
         .attribute = "Position"},
        {.title = 2319, .kind = ColumnKind::FixedList, .width = 60, .choices = numberChoices(7), .attribute = "Bit"},
        {.title = 2320, .kind = ColumnKind::CheckBox, .width = 45, .attribute = "Swap", .missing = "N"},
        {.title = 2400, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 70,
         .attribute = "SwapWord", .missing = "N"},
        {.title = 2362, .kind = ColumnKind::FixedList, .width = 120, .hidden = true, .attribute = "Index_Topic",
         .missing = ""},
        {.title = 2321, .width = 200, .attribute = "Mnemonic"},
    }};
    return record;
}

// Entries follow the WriteColumn order, which places OnChange and OnCMD between PollTime and
// MaxError, unlike the read table.
const TableRecord& writeRecord()
{
    static const TableRecord record{2322, {
        {.title = 2323, .hint = 2383, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCaseAndBlanks,
         .width = 50, .attribute = "Enable", .missing = "Y"},
        {.title = 2324, .hint = 2384, .width = 110, .attribute = "IP_Address"},
        {.title = 2325, .hint = 2385, .width = 50, .attribute = "Port"},
        {.title = 2326, .hint = 2386, .width = 60, .attribute = "Slave_ID"},
        {.title = 2327, .hint = 2387, .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase,
         .width = 120, .choices = writeTypes, .attribute = "Type"},
        {.title = 2328, .hint = 2388, .width = 60, .attribute = "Address"},
        {.title = 2329, .hint = 2389, .width = 55, .attribute = "NPoint"},
        {.title = 2330, .hint = 2390, .width = 65, .attribute = "PollTime"},
        {.title = 2331, .hint = 2391, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 70,
         .attribute = "OnChange"},
        {.title = 2332, .hint = 2392, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 60,
         .attribute = "OnCMD", .missing = "N"},
        {.title = 2333, .hint = 2393, .width = 65, .attribute = "MaxError"},
        {.title = 2334, .hint = 2394, .kind = ColumnKind::FixedList, .width = 65, .choices = numberChoices(M::NByte - 1),
         .attribute = "Position"},
        {.title = 2335, .hint = 2395, .kind = ColumnKind::FixedList, .width = 60, .choices = numberChoices(7),
         .attribute = "Bit"},
        {.title = 2336, .hint = 2396, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 45,
         .attribute = "Swap", .missing = "N"},
        {.title = 2401, .hint = 2403, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 70,
         .attribute = "SwapWord", .missing = "N"},
        {.title = 2337, .hint = 2397, .width = 200, .attribute = "Mnemonic"},
    }};
    return record;
}

}  // namespace

const TableRecord& ModbusTcpMasterRules::record(Table which)
{
    // Any value other than ReadTable gives the write table's record.
    return which == ReadTable ? readRecord() : writeRecord();
}

ModbusTcpMasterRules::ModbusTcpMasterRules()
    : read(readRecord().tableColumns(), Rows), write(writeRecord().tableColumns(), Rows)
{
}

// -1 when no topic has exactly this name.
int ModbusTcpMasterRules::Get_Index_From_Topic(const QString& topic) const
{
    return static_cast<int>(List_Publish_Topic.indexOf(topic));
}

QString ModbusTcpMasterRules::Get_Topic_From_Index(int index) const
{
    // An index outside the list, -1 included, gives an empty name.
    return index >= 0 && index < List_Publish_Topic.size() ? List_Publish_Topic[index] : QString();
}

std::vector<RowAttribute> ModbusTcpMasterRules::readAttributes() const
{
    // The file keeps a topic as its index in List_Publish_Topic, "-1" for none. An index that names
    // no topic stays as it is: the device reads the number.
    static const QString noTopic = QStringLiteral("-1");
    std::vector<RowAttribute> attributes = readRecord().attributes();
    RowAttribute& topic = attributes[ReadTopic - 1];
    // Both lambdas capture this, so the returned attributes must not outlive the object. They are
    // built anew for each load and buildDocument.
    topic.fromFile = [this](const QString& index) {
        const QString name = Get_Topic_From_Index(decimalOr(index, -1));
        // A file value of "-1" gives an empty cell, and an index that names a topic gives its
        // name. Any other text, such as "3" with an empty list, stays as written.
        return !name.isEmpty() || index == noTopic ? name : index;
    };
    topic.toFile = [this](const QString& cell) {
        const int index = Get_Index_From_Topic(cell);
        // An empty cell is saved as "-1" and a known name as its index. Any other text is saved
        // unchanged, so an unmatched index read from the file goes back as it came.
        return index >= 0 || cell.isEmpty() ? QString::number(index) : cell;
    };
    return attributes;
}

void ModbusTcpMasterRules::load(const QString& path)
{
    resetRows(read);
    resetRows(write);
    pugi::xml_document document;
    // Without a readable file, both tables keep their reset rows.
    if (!file.open(path, document))
        return;
    const pugi::xml_node root = rootElement(document);
    file.readRows(root.child("Modbus_Read"), "row", read, readAttributes());
    file.readRows(root.child("Modbus_Write"), "row", write, writeRecord().attributes());
}

TableFault ModbusTcpMasterRules::firstFault() const
{
    // Gap faults of both tables come before any row fault, so a gap in the write table is reported
    // ahead of a bad read row.
    for (const TableFault& gap : {rowGapFault(read, readRecord(), ReadIp, ReadTable),
                                  rowGapFault(write, writeRecord(), WriteIp, WriteTable)}) {
        if (gap.failed())
            return gap;
    }
    const TableFault readFault = tableFault(read, readChecks);
    return readFault.failed() ? readFault : tableFault(write, writeChecks);
}

void ModbusTcpMasterRules::buildDocument(pugi::xml_document& document) const
{
    pugi::xml_node root = startTableDocument(document, "PROFINET_Master_to_Modbus_TCP_Master");
    // readAttributes is used here too, so topic names are written as their indices.
    writeRows(root.append_child("Modbus_Read"), read, readAttributes(), ReadIp);
    writeRows(root.append_child("Modbus_Write"), write, writeRecord().attributes(), WriteIp);
}

}  // namespace lumicor

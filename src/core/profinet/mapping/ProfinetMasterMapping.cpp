/*
 * Defines the master mapping table's columns, its loading and saving, and its checks. load resets
 * every row before reading the file. firstFault first checks for row gaps, then checks each
 * enabled row in order through rowFault, and finally checks the running byte totals against the
 * gateway's data areas. checkProfinetMasterFile combines load and validate into the project-wide
 * check.
 */
#include "core/profinet/mapping/ProfinetMasterMapping.h"

#include "core/common/Helpers.h"
#include "core/tables/RowGap.h"

namespace lumicor {
namespace {

using M = ProfinetMasterMapping;

bool inRange(const QString& text, int low, int high)
{
    // The fallback of -1 is below every low bound used here (0 or 1), so text that is not a number
    // fails the range test.
    const int value = decimalOr(text, -1);
    return value >= low && value <= high;
}

// The first fault of one enabled row: "Error row N" and the fault text of its cell.
TableFault rowFault(const RuleTable& table, int row)
{
    const auto cell = [&](int column) { return table.cell(row, column); };
    const auto fault = [row](int column, int entry) {
        // Every row fault carries the same rowEntry and differs only in column and entry.
        return TableFault{.row = row, .column = column, .entry = entry, .rowEntry = 1937};
    };
    // The checks run left to right, and the first failing cell decides the fault. Later cells are
    // not looked at.
    if (!splitIpv4(cell(M::IpAddress)).valid)
        return fault(M::IpAddress, 1938);
    const struct {
        int column, low, high, entry;
    } ranges[] = {{M::StartInput, 0, 65535, 1939}, {M::NumInput, 0, 65535, 1940}, {M::StartOutput, 0, 65535, 1941},
                  {M::NumOutput, 0, 65535, 1942}, {M::TimePoll, 1, 100000000, 1943}};
    for (const auto& range : ranges) {
        if (!inRange(cell(range.column), range.low, range.high))
            return fault(range.column, range.entry);
    }
    if (cell(M::NameOfStation).trimmed().isEmpty())
        return fault(M::NameOfStation, 1944);
    // Measured on the untrimmed text, so names of up to 31 characters pass, counting any
    // surrounding spaces.
    if (cell(M::NameOfStation).size() >= 32)
        return fault(M::NameOfStation, 1945);
    if (!inRange(cell(M::ProfinetNumInput), 0, 65535))
        return fault(M::ProfinetNumInput, 1946);
    if (!inRange(cell(M::ProfinetNumOutput), 0, 65535))
        return fault(M::ProfinetNumOutput, 1947);
    return {};
}

}  // namespace

const TableRecord& ProfinetMasterMapping::record()
{
    // Every attribute may be absent: it then gives an empty cell (Enable too, an unticked box).
    // The checks take "Y" in any letter case as enabled; the window shows so.
    static const TableRecord record{1914, {
        {.title = 1915, .hint = 1926, .kind = ColumnKind::CheckBox, .reading = CellReading::IgnoringCase, .width = 50, .attribute = "Enable", .missing = ""},
        {.title = 1916, .hint = 1927, .width = 110, .attribute = "IP_Address", .missing = ""},
        {.title = 1917, .hint = 1928, .width = 75, .attribute = "Start_Input", .missing = ""},
        {.title = 1918, .hint = 1929, .width = 75, .attribute = "Num_Input", .missing = ""},
        {.title = 1919, .hint = 1930, .width = 75, .attribute = "Start_Output", .missing = ""},
        {.title = 1920, .hint = 1931, .width = 75, .attribute = "Num_Output", .missing = ""},
        {.title = 1921, .hint = 1932, .width = 75, .attribute = "Time_Poll", .missing = ""},
        {.title = 1922, .hint = 1933, .width = 200, .attribute = "PROFINET_Name_of_Station", .missing = ""},
        {.title = 1923, .hint = 1934, .width = 75, .attribute = "PROFINET_Num_Input", .missing = ""},
        {.title = 1924, .hint = 1935, .width = 75, .attribute = "PROFINET_Num_Output", .missing = ""},
        {.title = 1925, .hint = 1936, .width = 200, .attribute = "Mnemonic", .missing = ""},
    }};
    return record;
}

// The table always has Rows (10) rows, whatever the file holds.
ProfinetMasterMapping::ProfinetMasterMapping() : table(record().newTable(Rows)) {}

void ProfinetMasterMapping::load(const QString& path)
{
    table.numberRows();
    // Every row starts ticked, so a row missing from the file stays enabled with empty cells.
    for (int row = 1; row <= table.rowCount(); ++row)
        table.setCell(row, Enable, QStringLiteral("Y"));
    pugi::xml_document document;
    // If the file cannot be opened, the table keeps the reset values.
    if (file.open(path, document))
        file.readRows(rootElement(document), "row", table, record().attributes());
}

TableFault ProfinetMasterMapping::firstFault() const
{
    // A row gap outranks every other fault.
    if (const TableFault gap = rowGapFault(table, record(), IpAddress); gap.failed())
        return gap;
    // The input and output totals of the enabled rows, each with the row at which it first
    // passes its data area (the cell the user changes to bring it back).
    struct Total {
        int column, entry, limit, sum = 0, overRow = 0;
    } totals[] = {{NumInput, 1948, Num_Byte_In}, {NumOutput, 1949, Num_Byte_Out}};
    for (int row = 1; row <= table.rowCount(); ++row) {
        if (table.cell(row, Enable).toUpper() != QLatin1String("Y"))
            continue;
        // The first enabled row with an empty IP ends the checks, so no later row is checked or
        // counted.
        if (table.cell(row, IpAddress).trimmed().isEmpty())
            break;
        // A row fault is returned before any total is judged, even one from a row after the total
        // was passed.
        if (const TableFault fault = rowFault(table, row); fault.failed())
            return fault;
        for (Total& total : totals) {
            // Cells already passed rowFault, so the 0 fallback does not come into play here. For
            // example, NumInput values 1000 and 500 give 1500 after the second row, which is above
            // 1438, so overRow becomes 2. Later rows leave it at 2.
            total.sum += decimalOr(table.cell(row, total.column), 0);
            if (total.sum > total.limit && total.overRow == 0)
                total.overRow = row;
        }
    }
    // Input is reported before output when both pass their limits, and the limit is appended to
    // the message as suffix.
    for (const Total& total : totals) {
        if (total.overRow > 0)
            return {.row = total.overRow, .column = total.column, .entry = total.entry,
                    .suffix = QString::number(total.limit)};
    }
    return {};
}

void ProfinetMasterMapping::buildDocument(pugi::xml_document& document) const
{
    writeRows(startTableDocument(document, "EtherNetIP_Master_Access"), table, record().attributes(), IpAddress);
}

QString checkProfinetMasterFile(const QString& path, const Catalogue& catalogue)
{
    ProfinetMasterMapping mapping;
    mapping.load(path);
    // validate turns firstFault into catalogue text, and checkMessage builds the final message
    // from it.
    return mapping.file.checkMessage(mapping.validate(catalogue), catalogue);
}

}  // namespace lumicor

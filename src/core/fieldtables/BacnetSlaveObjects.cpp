/*
 * Holds the read and write object tables of the BACnet slave window, loads them from
 * BACnet_Slave.xml, checks them and writes them back. load first reads the description limit from
 * ParGen.xml, which sets each table's row count and the object limit, and only then fills the
 * rows. firstFault runs the row-gap checks, then the row checks of tableFault for the read table
 * and then the write table, each driven by its BacnetChecks, and finally checks the object limit
 * over both tables. Choosing a type fills that row's Length from the per-type functions.
 */
#include "core/fieldtables/BacnetSlaveObjects.h"

#include "core/common/Helpers.h"
#include "core/fieldtables/ColumnLists.h"
#include "core/tables/RowGap.h"

#include <QFileInfo>

namespace lumicor {
namespace {

// A Length check of one type: allowed range and the fault text.
struct LengthRule {
    // Compared with the trimmed Data Type cell; minimum and maximum bound Length inclusively, and
    // text is the catalogue entry of the fault.
    QString type;
    int minimum;
    int maximum;
    int text;
};

using B = BacnetSlaveObjects;

// The texts and type rules of one table; the read and write tables differ only in these.
struct BacnetChecks {
    B::Table table;
    // Catalogue entries for the unit, position, missing-bit and past-area faults, in that order.
    int unitText, positionText, bitText, tooManyText;
    QStringList bitTypes;  // addressed by Start Bit, Length not checked
    // A type in neither bitTypes nor lengths, such as Integer Value in the read table, gets no
    // Length range check and only the area-end check.
    std::vector<LengthRule> lengths;
};

const BacnetChecks& readChecks()
{
    // Built once on first use; the four numbers fill unitText, positionText, bitText and
    // tooManyText in declaration order.
    static const BacnetChecks checks = {
        B::ReadTable, 2633, 2634, 2645, 2646,
        {QStringLiteral("Binary Input"), QStringLiteral("Binary Value")},
        {{QStringLiteral("Analog Input"), 1, 4, 2635},
         {QStringLiteral("Positive Integer Value"), 1, 4, 2636},
         {QStringLiteral("Large Analog Value"), 1, 8, 2637},
         {QStringLiteral("Analog Value"), 1, 4, 2638},
         {QStringLiteral("Multi State Input"), 1, 4, 2639},
         {QStringLiteral("Multi State Value"), 1, 4, 2640},
         {QStringLiteral("Life Safety Point"), 1, 2, 2641},
         {QStringLiteral("Life Safety Zone"), 1, 2, 2642},
         {QStringLiteral("Access Door"), 1, 1, 2643},
         {QStringLiteral("Accumulator"), 1, 4, 2644}}};
    return checks;
}

const BacnetChecks& writeChecks()
{
    static const BacnetChecks checks = {
        B::WriteTable, 2647, 2648, 2657, 2658,
        {QStringLiteral("Binary Out"), QStringLiteral("Binary Value")},
        {{QStringLiteral("Analog Out"), 1, 4, 2649},
         {QStringLiteral("Analog Value"), 1, 4, 2650},
         {QStringLiteral("Positive Integer Value"), 1, 4, 2651},
         {QStringLiteral("Large Analog Value"), 1, 8, 2652},
         {QStringLiteral("Integer Value"), 1, 4, 2653},
         {QStringLiteral("Multi State Output"), 1, 4, 2654},
         {QStringLiteral("Multi State Value"), 1, 4, 2655},
         {QStringLiteral("Access Door"), 1, 1, 2656}}};
    return checks;
}

// The columns of the read or write table: they differ in their titles and object types.
TableRecord objectRecord(int numberTitle, const std::vector<int>& titles, const QStringList& types)
{
    // Columns are numbered from 1, so DataType (1) takes titles[0] and Mnemonic (8) takes
    // titles[7]; titles must therefore hold eight entries.
    const auto title = [&titles](int column) { return titles[static_cast<size_t>(column - 1)]; };
    // Position offers 0 to NByte - 1, that is 0 to 1499, and Bit offers 0 to 7. The two check
    // boxes have "N" as their missing value.
    return {numberTitle, {
        {.title = title(B::DataType), .kind = ColumnKind::FixedList, .reading = CellReading::IgnoringCase, .width = 150,
         .choices = types, .attribute = "Data_Type"},
        {.title = title(B::EngUnit), .width = 100, .attribute = "Eng_Unit"},
        {.title = title(B::Position), .kind = ColumnKind::FixedList, .choices = numberChoices(B::NByte - 1),
         .attribute = "Position"},
        {.title = title(B::Bit), .kind = ColumnKind::FixedList, .choices = numberChoices(7), .attribute = "Bit"},
        {.title = title(B::Length), .attribute = "Length"},
        {.title = title(B::Swap), .kind = ColumnKind::CheckBox, .width = 40, .attribute = "Swap", .missing = "N"},
        {.title = title(B::SwapWord), .kind = ColumnKind::CheckBox, .width = 75, .attribute = "SwapWord",
         .missing = "N"},
        {.title = title(B::Mnemonic), .width = 215, .attribute = "Mnemonic"},
    }};
}

// The fault of one object row; none when it passes.
TableFault rowFault(const RuleTable& table, int row, const BacnetChecks& checks)
{
    const auto fault = [&](int column, int entry, QString suffix = {}) {
        return TableFault{.row = row, .column = column, .table = checks.table, .entry = entry, .rowEntry = 2632,
                          .suffix = std::move(suffix)};
    };
    // A unit that is not a decimal number reads as -1, so it fails like a unit outside 0 to 65535.
    const int unit = decimalOr(table.cell(row, B::EngUnit), -1);
    if (unit < 0 || unit > 65535)
        return fault(B::EngUnit, checks.unitText);
    const int position = decimalOr(table.cell(row, B::Position), -1);
    // The fault carries the highest allowed position, 1499, as its suffix.
    if (position < 0 || position > B::NByte - 1)
        return fault(B::Position, checks.positionText, QString::number(B::NByte - 1));
    const QString type = table.cell(row, B::DataType).trimmed();
    int lastByte = position;
    // A bit type occupies only the byte at Position, so only a non-empty Bit is required and
    // Length is not read.
    if (checks.bitTypes.contains(type)) {
        if (table.cell(row, B::Bit).trimmed().isEmpty())
            return fault(B::Bit, checks.bitText);
    } else {
        // A non-numeric Length reads as 0. A type without a rule accepts any length.
        const int length = decimalOr(table.cell(row, B::Length), 0);
        for (const LengthRule& rule : checks.lengths) {
            if (rule.type == type && (length < rule.minimum || length > rule.maximum))
                return fault(B::Length, rule.text);
        }
        // For example, Position 1498 with Length 4 ends at byte 1501, past byte 1499, and fails
        // below; Position 1496 with Length 4 ends at 1499 and passes.
        lastByte = position + length - 1;
    }
    if (lastByte >= B::NByte)
        return fault(B::Length, checks.tooManyText);
    return {};
}

// The first fault of the used rows of one table.
TableFault tableFault(const RuleTable& table, const BacnetChecks& checks)
{
    const int rows = usedRowCount(table, B::DataType);
    // Rows are numbered from 1, and the first faulty row stops the scan.
    for (int row = 1; row <= rows; ++row) {
        const TableFault fault = rowFault(table, row, checks);
        if (fault.failed())
            return fault;
    }
    return {};
}

void clearRows(RuleTable& table, int rows)
{
    // A table that already has the wanted row count is not resized; numberRows is called on it
    // instead.
    if (table.rowCount() != rows)
        table.setRowCount(rows);
    else
        table.numberRows();
}

}  // namespace

const QStringList& bacnetReadTypes()
{
    // The order of this list is the order of the read table's Data Type choices.
    static const QStringList types = {
        QStringLiteral("Analog Input"),       QStringLiteral("Analog Value"),
        QStringLiteral("Binary Input"),       QStringLiteral("Binary Value"),
        QStringLiteral("Positive Integer Value"), QStringLiteral("Large Analog Value"),
        QStringLiteral("Integer Value"),      QStringLiteral("Multi State Input"),
        QStringLiteral("Multi State Value"),  QStringLiteral("Life Safety Point"),
        QStringLiteral("Life Safety Zone"),   QStringLiteral("Access Door"),
        QStringLiteral("Accumulator")};
    return types;
}

const QStringList& bacnetWriteTypes()
{
    static const QStringList types = {
        QStringLiteral("Analog Out"),         QStringLiteral("Analog Value"),
        QStringLiteral("Binary Out"),         QStringLiteral("Binary Value"),
        QStringLiteral("Positive Integer Value"), QStringLiteral("Large Analog Value"),
        QStringLiteral("Integer Value"),      QStringLiteral("Multi State Output"),
        QStringLiteral("Multi State Value"),  QStringLiteral("Access Door")};
    return types;
}

QString writeLengthForType(const QString& type)
{
    // Binary and door types take 1 byte and Large Analog Value takes 8. Every other write type
    // gets 4, and an unknown text gets an empty result, which the callers do not apply.
    if (type == QLatin1String("Binary Out") || type == QLatin1String("Binary Value")
        || type == QLatin1String("Access Door"))
        return QStringLiteral("1");
    if (type == QLatin1String("Large Analog Value"))
        return QStringLiteral("8");
    return bacnetWriteTypes().contains(type) ? QStringLiteral("4") : QString();
}

QString readLengthForType(const QString& type)
{
    // Same as for writes, plus 2 for the two life-safety types; Integer Value and Accumulator fall
    // through to 4.
    if (type == QLatin1String("Binary Input") || type == QLatin1String("Binary Value")
        || type == QLatin1String("Access Door"))
        return QStringLiteral("1");
    if (type == QLatin1String("Life Safety Point") || type == QLatin1String("Life Safety Zone"))
        return QStringLiteral("2");
    if (type == QLatin1String("Large Analog Value"))
        return QStringLiteral("8");
    return bacnetReadTypes().contains(type) ? QStringLiteral("4") : QString();
}

bool readDescriptionLimit(const QString& parGenPath)
{
    // A missing file, a file that fails to load or an absent element all mean no limit; only the
    // text "1" turns the limit on.
    if (!QFileInfo::exists(parGenPath))
        return false;
    pugi::xml_document document;
    if (!loadXmlFile(parGenPath, document).ok)
        return false;
    const ChildText limit = childText(rootElement(document), "BACnet_Desc_Chars_Limit");
    return limit.found && limit.text == QLatin1String("1");
}

const TableRecord& BacnetSlaveObjects::record(Table which)
{
    // Each record is built once on the first call. The number title comes first, then the eight
    // column titles in Column order.
    static const TableRecord read = objectRecord(2616, {2617, 2618, 2619, 2620, 2621, 2622, 2661, 2623},
                                                 bacnetReadTypes());
    static const TableRecord write = objectRecord(2624, {2625, 2626, 2627, 2628, 2629, 2630, 2662, 2631},
                                                  bacnetWriteTypes());
    return which == ReadTable ? read : write;
}

// Both tables start with MaxRows rows; load later sets them to objectLimit.
BacnetSlaveObjects::BacnetSlaveObjects()
    : read(record(ReadTable).tableColumns(), MaxRows), write(record(WriteTable).tableColumns(), MaxRows)
{
}

void BacnetSlaveObjects::load(const QString& bacnetSlavePath, const QString& parGenPath)
{
    // This must be set before the rows, because objectLimit depends on it: 1000 rows per table
    // when true, 2000 otherwise.
    Desc_Lenght = readDescriptionLimit(parGenPath);
    clearRows(read, objectLimit());
    clearRows(write, objectLimit());
    pugi::xml_document document;
    // Without a readable BACnet_Slave.xml, no rows are read and the tables keep the row counts set
    // above.
    if (!file.open(bacnetSlavePath, document))
        return;
    const pugi::xml_node root = rootElement(document);
    file.readRows(root.child("BACnet_in_Read"), "row", read, record(ReadTable).attributes());
    file.readRows(root.child("BACnet_in_Write"), "row", write, record(WriteTable).attributes());
}

TableFault BacnetSlaveObjects::firstFault(Table countedLast) const
{
    // Gaps in both tables are reported before any row check, so a gap in the write table comes
    // ahead of a bad read row.
    for (const TableFault& gap : {rowGapFault(read, record(ReadTable), DataType, ReadTable),
                                  rowGapFault(write, record(WriteTable), DataType, WriteTable)}) {
        if (gap.failed())
            return gap;
    }
    const TableFault readFault = tableFault(read, readChecks());
    if (readFault.failed())
        return readFault;
    const TableFault writeFault = tableFault(write, writeChecks());
    if (writeFault.failed())
        return writeFault;
    const int readRows = usedRowCount(read, DataType);
    const int writeRows = usedRowCount(write, DataType);
    // Only used rows count: with a limit of 1000, 600 read rows and 400 write rows pass.
    if (readRows + writeRows <= objectLimit())
        return {};
    // For example, a limit of 1000 with 600 read rows, 500 write rows and countedLast WriteTable
    // gives countedFirst 600, so the fault points at write row 401, the 1001st object.
    const int countedFirst = countedLast == ReadTable ? writeRows : readRows;
    return {.row = objectLimit() - countedFirst + 1, .column = DataType, .table = countedLast, .entry = 2659,
            .suffix = QString::number(objectLimit())};
}

void BacnetSlaveObjects::buildDocument(pugi::xml_document& document) const
{
    // Read rows go under BACnet_in_Read and write rows under BACnet_in_Write, the same elements
    // load reads from.
    pugi::xml_node root = startTableDocument(document, "BACnet_to_Modbus");
    writeRows(root.append_child("BACnet_in_Read"), read, record(ReadTable).attributes(), DataType);
    writeRows(root.append_child("BACnet_in_Write"), write, record(WriteTable).attributes(), DataType);
}

void BacnetSlaveObjects::readTypeChosen(int row)
{
    const QString length = readLengthForType(read.cell(row, DataType));
    // An unrecognised type leaves the Length cell unchanged.
    if (!length.isEmpty())
        read.setCell(row, Length, length);
}

void BacnetSlaveObjects::writeTypeChosen(int row)
{
    const QString length = writeLengthForType(write.cell(row, DataType));
    if (!length.isEmpty())
        write.setCell(row, Length, length);
}

}  // namespace lumicor

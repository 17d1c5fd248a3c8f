/*
 * Unit tests for the data map. `tableRanges` turns one table's rows into bit ranges, and
 * `dataMapPlan` names the tables that fill and read each area for a variant. `buildDataMap` lays
 * every range over its area and derives the findings (overlaps, unfilled reads, unread fills, rows
 * beyond their table). The last tests check how ranges and findings are rendered as text.
 * `DataMapTestTables` builds the tables in memory, and `all()` hands them to the core as a
 * `MapTables`.
 */
#include "core/datamap/DataMapText.h"
#include "support/DataMapTestTables.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::DataMapTestTables;

// Ranges are half-open bit intervals: bytes(10, 4) is {80, 112}, bits 80 to 111.
constexpr BitRange bytes(int first, int count) { return {first * 8, (first + count) * 8}; }

// One table, how to fill it, and the bit ranges its rows should produce.
struct RangeCase {
    const char* what;
    std::function<void(DataMapTestTables&)> fill;
    MapTable table;
    std::vector<BitRange> expected;  // in row order
};

// Each table's rows give the bytes, or for status and binary types the bits, the device uses.
TEST(DataMapRanges, EachTableAddressesItsBytesAndBits)
{
    const std::vector<RangeCase> cases = {
        {"analog object: Length bytes from Position",
         [](auto& t) { t.bacnet(MapTable::BacnetRead, 1, "Analog Input", 10, "", "4"); },
         MapTable::BacnetRead, {bytes(10, 4)}},
        {"binary object: the Start Bit of the Position byte",
         [](auto& t) { t.bacnet(MapTable::BacnetWrite, 1, "Binary Out", 10, "5", "1"); },
         MapTable::BacnetWrite, {{85, 86}}},
        {"a type compiled into no record addresses nothing; the table ends at an empty type",
         [](auto& t) {
             // The leading space makes this type name match no record, so the row yields nothing.
             t.bacnet(MapTable::BacnetRead, 1, " Analog Input", 0, "", "4");
             // An empty Length still yields one byte here: byte 7 only.
             t.bacnet(MapTable::BacnetRead, 2, "Integer Value", 7, "", "");
             // Row 3 is never set, and the empty type there ends the table, so this row is not in
             // the expected ranges.
             t.bacnet(MapTable::BacnetRead, 4, "Analog Input", 20, "", "4");
         },
         MapTable::BacnetRead, {bytes(7, 1)}},
        {"registers: two bytes each",
         [](auto& t) { t.modbus(MapTable::ModbusRead, 1, "Holding Register", 100, 0, 5); },
         MapTable::ModbusRead, {bytes(100, 10)}},
        {"coils: one bit each from the Start Bit, across bytes; disabled rules address nothing",
         [](auto& t) {
             // Start bit 6 of byte 2 is bit 2*8+6 = 22, and four coils end at bit 26, crossing
             // into byte 3.
             t.modbus(MapTable::ModbusWrite, 1, "Coil Status", 2, 6, 4);
             // The trailing false disables the rule.
             t.modbus(MapTable::ModbusWrite, 2, "Coil Status", 30, 0, 8, false);
         },
         MapTable::ModbusWrite, {{22, 26}}},
        {"input status is a status type only when read",
         [](auto& t) { t.modbus(MapTable::ModbusRead, 1, " input status ", 0, 1, 3); },
         MapTable::ModbusRead, {{1, 4}}},
        {"client rules: Dimension bytes from Position",
         [](auto& t) {
             // 1436 + 8 reaches byte 1444, past the 1440-byte client table. The range is still
             // reported; it is flagged only when the map is built.
             t.mqtt(MapTable::Subscribe, 1, 1436, 8);
             // Dimension 0 gives no range.
             t.mqtt(MapTable::Subscribe, 2, 5, 0);
         },
         MapTable::Subscribe, {bytes(1436, 8)}},
    };
    // New tables for every case, so no row leaks from one case into the next.
    for (const RangeCase& test : cases) {
        DataMapTestTables tables;
        test.fill(tables);
        std::vector<BitRange> found;
        for (const MapRange& range : tableRanges(test.table, *tables.all().at(test.table)))
            found.push_back(range.bits);
        EXPECT_EQ(found, test.expected) << test.what;
    }
}

// Each row gives a device's input and output lengths, and devices are packed one after another in
// each area. Row 1 takes input bytes 0-9 and output bytes 0-3. Disabled row 2 is skipped. Row 3
// has no input and takes output bytes 4-5. Row 4 has no output and takes input bytes 10-17.
TEST(DataMapRanges, ProfinetDevicesFollowOneAnotherInBothAreas)
{
    DataMapTestTables tables;
    tables.profinet(1, 10, 4);
    tables.profinet(2, 6, 6, false);
    tables.profinet(3, 0, 2);
    tables.profinet(4, 8, 0);
    std::vector<std::tuple<int, DataArea, BitRange>> found;
    for (const MapRange& range : tableRanges(MapTable::ProfinetMapping, tables.mapping.table))
        found.emplace_back(range.row, range.area, range.bits);
    const std::vector<std::tuple<int, DataArea, BitRange>> expected = {
        {1, DataArea::Input, bytes(0, 10)}, {1, DataArea::Output, bytes(0, 4)},
        {3, DataArea::Output, bytes(4, 2)}, {4, DataArea::Input, bytes(10, 8)}};
    EXPECT_EQ(found, expected);
}

// The expected fillers and readers of one area, in the form `sides` returns.
struct PlanCase {
    int variant;
    QStringList input;   // fillers, then "/", then readers
    QStringList output;
};

// Flattens a plan into the tables of its fillers, then "/", then its readers. A side without
// positions adds "http" or "field" after its tables.
QStringList sides(const AreaPlan& plan)
{
    QStringList names;
    // Pointers are iterated so the loop can tell the fillers side by address.
    for (const AreaSide* side : {&plan.fillers, &plan.readers}) {
        for (const MapTable table : side->tables)
            names << mapTableName(table);
        if (side->others != UnpositionedSide::None)
            names << (side->others == UnpositionedSide::HttpRest ? "http" : "field");
        if (side == &plan.fillers)
            names << "/";
    }
    return names;
}

TEST(DataMapPlan, EachVariantPairsTheFieldSideWithTheMqttClientOrTheHttpServer)
{
    const std::vector<PlanCase> cases = {
        {9, {"bacnet-write", "/", "publish"}, {"subscribe", "/", "bacnet-read"}},
        {27, {"profinet-mapping", "/", "publish"}, {"subscribe", "/", "profinet-mapping"}},
        {7, {"field", "/", "publish"}, {"subscribe", "/", "field"}},
        {103, {"modbus-read", "/", "http"}, {"http", "/", "modbus-write"}},
        {106, {"bacnet-write", "/", "http"}, {"http", "/", "bacnet-read"}},
    };
    for (const PlanCase& test : cases) {
        const std::vector<AreaPlan> plans = dataMapPlan(test.variant);
        ASSERT_EQ(plans.size(), 2u) << test.variant;
        EXPECT_EQ(sides(plans[0]), test.input) << test.variant;
        EXPECT_EQ(sides(plans[1]), test.output) << test.variant;
    }
    // An empty plan means the variant gets no map at all, as the CLI test shows for variant 100.
    for (const int variant : {100, 101, 105, 6, 14})
        EXPECT_TRUE(dataMapPlan(variant).empty()) << variant << ": no table of its steps addresses the areas";
    // The input area's length differs between variants: 1500 bytes with BACnet, 1440 with
    // PROFINET.
    EXPECT_EQ(dataMapPlan(9)[0].lengthBytes, 1500) << "BACnet positions reach further than the client's";
    EXPECT_EQ(dataMapPlan(27)[0].lengthBytes, 1440);
}

// The findings of a map, each as its kind, its bytes and its rows ("table:row").
struct Found {
    FindingKind kind;
    QString bytes;
    QStringList rows;
    bool operator==(const Found&) const = default;
};

// Lets gtest print a `Found` in failure messages instead of raw bytes.
void PrintTo(const Found& found, std::ostream* out)
{
    *out << static_cast<int>(found.kind) << " " << found.bytes.toStdString() << " "
         << found.rows.join(",").toStdString();
}

// Collects the findings of the one area that matches. Each finding holds indexes into that area's
// ranges; they are turned into "table:row" labels in the order the finding lists them.
std::vector<Found> findings(const DataMap& map, DataArea area)
{
    std::vector<Found> result;
    for (const AreaMap& areaMap : map.areas) {
        if (areaMap.plan.area != area)
            continue;
        for (const MapFinding& finding : areaMap.findings) {
            QStringList rows;
            for (const int range : finding.ranges) {
                const MapRange& row = areaMap.ranges[static_cast<size_t>(range)];
                rows << mapTableName(row.table) + ":" + QString::number(row.row);
            }
            result.push_back({finding.kind, bitRangesText(finding.bits), rows});
        }
    }
    return result;
}

// Rows fill bytes 0-3, 2-5 and 3-10, and the publish row reads 0-10, so no byte is unread or
// unfilled. An overlap run breaks wherever its set of rows changes: byte 2 has rows 1 and 2, byte
// 3 has rows 1, 2 and 3, and bytes 4-5 have rows 2 and 3. Bytes 6-10 have row 3 alone.
TEST(DataMapFindings, FillsOfTheSameBytesOverlapAndTheRunEndsWhereTheRowsChange)
{
    DataMapTestTables tables;
    tables.bacnet(MapTable::BacnetWrite, 1, "Analog Out", 0, "", "4");
    tables.bacnet(MapTable::BacnetWrite, 2, "Analog Value", 2, "", "4");
    tables.bacnet(MapTable::BacnetWrite, 3, "Large Analog Value", 3, "", "8");
    tables.mqtt(MapTable::Publish, 1, 0, 11);
    const DataMap map = buildDataMap(9, tables.all());
    const std::vector<Found> expected = {
        {FindingKind::Overlap, "2", {"bacnet-write:1", "bacnet-write:2"}},
        {FindingKind::Overlap, "3", {"bacnet-write:1", "bacnet-write:2", "bacnet-write:3"}},
        {FindingKind::Overlap, "4-5", {"bacnet-write:2", "bacnet-write:3"}},
    };
    EXPECT_EQ(findings(map, DataArea::Input), expected);
    // Three runs make three overlap findings, and overlaps count as warnings.
    EXPECT_EQ(map.count(FindingKind::Overlap), 3);
    EXPECT_EQ(map.warningCount(), 3);
}

// Bits 10.1 and 10.2 are filled once each, so byte 10 leaves bits 0 and 3-7 unfilled. Row 4 fills
// all of byte 11 and row 3 only bit 11.4, so they overlap on that bit alone. Row 4 comes first
// because its range starts at 11.0.
TEST(DataMapFindings, BitFieldsOverlapOnlyWhereTheyShareABit)
{
    DataMapTestTables tables;
    tables.bacnet(MapTable::BacnetWrite, 1, "Binary Out", 10, "1", "1");
    tables.bacnet(MapTable::BacnetWrite, 2, "Binary Value", 10, "2", "1");
    tables.bacnet(MapTable::BacnetWrite, 3, "Binary Value", 11, "4", "1");
    tables.bacnet(MapTable::BacnetWrite, 4, "Analog Out", 11, "", "1");
    tables.mqtt(MapTable::Publish, 1, 10, 2);
    const std::vector<Found> expected = {
        {FindingKind::UnfilledRead, "10.0, 10.3-10.7", {"publish:1"}},
        {FindingKind::Overlap, "11.4", {"bacnet-write:4", "bacnet-write:3"}},  // in address order
    };
    EXPECT_EQ(findings(buildDataMap(9, tables.all()), DataArea::Input), expected);
}

// The subscribe rules fill bytes 20-21 and 30-33. The analog read takes 20-23, so 22-23 are
// unfilled. The binary read takes only bit 30.3, so the rest of 30-33 is an unread fill.
TEST(DataMapFindings, ReadsOfBytesNoRowFillsAreWarningsAndUnreadFillsNotes)
{
    DataMapTestTables tables;
    tables.mqtt(MapTable::Subscribe, 1, 20, 2);
    tables.mqtt(MapTable::Subscribe, 2, 30, 4);
    tables.bacnet(MapTable::BacnetRead, 1, "Analog Input", 20, "", "4", "Flow");
    tables.bacnet(MapTable::BacnetRead, 2, "Binary Input", 30, "3", "1");
    const DataMap map = buildDataMap(9, tables.all());
    const std::vector<Found> expected = {
        {FindingKind::UnfilledRead, "22-23", {"bacnet-read:1"}},
        {FindingKind::UnreadFill, "30.0-30.2, 30.4-33.7", {"subscribe:2"}},
    };
    EXPECT_EQ(findings(map, DataArea::Output), expected);
    // Only the unfilled read counts as a warning: an unread fill is a note.
    EXPECT_EQ(map.warningCount(), 1);
    EXPECT_FALSE(isWarning(FindingKind::UnreadFill));
    // The output area is the second plan of variant 9.
    const AreaMap& output = map.areas[1];
    EXPECT_EQ(findingText(output, output.findings[0], Catalogue()),
              "BACnet in Read row 1 \"Flow\" reads bytes 22-23 of the output area that no row fills");
}

// In variant 7 the input area is filled by the field side, which has no positions. The publish
// read is not reported as unfilled, and the two subscribe rules still overlap on bytes 2-3 of the
// output area.
TEST(DataMapFindings, ASideWithoutPositionsIsNotTakenForAMissingOne)
{
    DataMapTestTables tables;
    tables.mqtt(MapTable::Publish, 1, 0, 4);  // the Modbus TCP slave of variant 7 fills the input area
    tables.mqtt(MapTable::Subscribe, 1, 0, 4);
    tables.mqtt(MapTable::Subscribe, 2, 2, 4);
    const DataMap slave = buildDataMap(7, tables.all());
    EXPECT_TRUE(findings(slave, DataArea::Input).empty());
    const std::vector<Found> overlap = {{FindingKind::Overlap, "2-3", {"subscribe:1", "subscribe:2"}}};
    EXPECT_EQ(findings(slave, DataArea::Output), overlap);

    // Variant 103 pairs the Modbus tables with the HTTP/REST side, which has no positions. Neither
    // reads nor fills are flagged, and the client rules added above are left out of its areas.
    tables.modbus(MapTable::ModbusRead, 1, "Input Register", 0, 0, 2);  // read by HTTP/REST templates
    tables.modbus(MapTable::ModbusWrite, 1, "Holding Register", 0, 0, 2);
    const DataMap master = buildDataMap(103, tables.all());
    EXPECT_EQ(master.count(FindingKind::UnreadFill) + master.warningCount(), 0);
    EXPECT_EQ(master.areas[0].ranges.size(), 1u) << "the client rules are not part of variant 103";
}

// The subscribe rule runs 4 bytes past its 1440-byte table, but BACnet can address up to 1500. The
// bytes beyond the table do not count as filled, so the BACnet read of 1440-1443 is also unfilled.
TEST(DataMapFindings, ARowPastItsTableAreaIsAWarning)
{
    DataMapTestTables tables;
    tables.mqtt(MapTable::Subscribe, 1, 1436, 8);
    tables.bacnet(MapTable::BacnetRead, 1, "Large Analog Value", 1436, "", "8");
    const std::vector<Found> expected = {{FindingKind::BeyondTable, "1440-1443", {"subscribe:1"}},
                                         {FindingKind::UnfilledRead, "1440-1443", {"bacnet-read:1"}}};
    EXPECT_EQ(findings(buildDataMap(9, tables.all()), DataArea::Output), expected);
}

// An empty PROFINET table leaves the publish read unfilled. Without the table at all, the fills
// are unknown and no unfilled read is reported.
TEST(DataMapFindings, WithoutItsFileTheProfinetMappingIsUnknown)
{
    DataMapTestTables tables;
    tables.mqtt(MapTable::Publish, 1, 0, 4);
    MapTables known = tables.all();
    EXPECT_EQ(buildDataMap(27, known).count(FindingKind::UnfilledRead), 1);
    known.erase(MapTable::ProfinetMapping);
    const DataMap unknown = buildDataMap(27, known);
    EXPECT_FALSE(unknown.areas[0].fillsKnown);
    EXPECT_EQ(unknown.count(FindingKind::UnfilledRead), 0);
}

// Bit 99 is bit 3 of byte 12, and the end is exclusive: {99, 106} ends at bit 105, or 13.1. Whole
// bytes are named by byte number alone.
TEST(DataMapText, RangesNameWholeBytesOrByteAndBit)
{
    const std::vector<std::pair<BitRange, QString>> cases = {
        {bytes(12, 1), "12"},     {bytes(12, 4), "12-15"}, {{99, 100}, "12.3"},
        {{99, 106}, "12.3-13.1"}, {{96, 100}, "12.0-12.3"}, {{0, 9}, "0.0-1.0"},
    };
    for (const auto& [bits, text] : cases)
        EXPECT_EQ(bitRangeText(bits), text);
}

}  // namespace
}  // namespace lumicor

/*
 * Checks that table faults turn into catalogue messages and that each rule set reports its first
 * fault at the right cell. A TableFault either carries ready text or a catalogue entry with an
 * optional row-prefix entry, format values and a suffix. Its message is built against a Catalogue,
 * and failed() follows whether that message is empty. The second and third tests build Modbus,
 * HTTP/REST, BACnet, MQTT topic, broker and bridge tables in memory, or import a CSV, then compare
 * the first fault's table, owner, row, column and entry.
 */
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/FieldTableExchange.h"
#include "core/fieldtables/HttpRestRules.h"
#include "core/fieldtables/ModbusTcpMasterRules.h"
#include "core/mqtt/Bridges.h"
#include "core/mqtt/BrokerUsers.h"
#include "core/mqtt/SetTopicRules.h"
#include "core/tables/TableCsv.h"

#include <functional>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(TableFaultMessage, IsBuiltFromItsCatalogueEntriesAndValues)
{
    const Catalogue catalogue;
    // Each case pairs a fault with the message expected from the built-in English catalogue.
    // rowValue is the position among the format values where the row number goes: 0 gives "Error
    // row 7!!", and 1 puts row 4 after the user name "anna". A fault with text is returned word
    // for word, and an empty fault gives an empty message.
    const struct {
        TableFault fault;
        QString expected;
    } cases[] = {
        {{.row = 3, .entry = 2344, .rowEntry = 2338, .suffix = "125"},
         "Error row 3!! [Modbus Read] NPoint must be between 1 and 125"},
        {{.row = 4, .entry = 1449, .values = {"anna"}, .rowValue = 1}, "User : anna - Row Number : 4 - Error in Topic"},
        {{.row = 2, .entry = 1868, .values = {"5"}, .rowValue = 1}, "Error Bridge 5, Topic 2!! Local Topic cannot be Empty"},
        {{.row = 7, .entry = 2527, .rowValue = 0}, "Error row 7!! Endpoints has invalid character"},
        {{.entry = 2659, .suffix = "1000"}, "Error!! Too many Requests. Max requests 1000"},
        {{.text = "the line has no Address", .row = 2}, "the line has no Address"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.fault.message(catalogue), c.expected);
        // A fault counts as failed exactly when its message is non-empty, so the empty case also
        // proves failed() is false.
        EXPECT_EQ(c.fault.failed(), !c.expected.isEmpty());
    }
}

// The cell a fault is expected at. Cases for flat tables expect owner -1, while broker and bridge
// topics expect the index of the owning user or bridge.
struct Place {
    int table, owner, row, column, entry;
};

// Only the five coordinates are compared; the fault's text, values and suffix play no part in the
// match.
bool operator==(const Place& a, const TableFault& b)
{
    return a.table == b.table && a.owner == b.owner && a.row == b.row && a.column == b.column && a.entry == b.entry;
}

// Each window's checks name the table, owner, row and column of the fault they find.
TEST(TableFaultPlace, EveryWindowsChecksNameTheCellOfTheirFault)
{
    using M = ModbusTcpMasterRules;
    using B = BacnetSlaveObjects;
    // A write row that passes every check. Row 1 keeps it unchanged, so the port fault must be
    // reported on row 2 and not on row 1.
    const QStringList modbusWrite = {"Y", "10.0.0.1", "502", "1", "Holding Register", "0", "10", "0", "Y", "N", "0",
                                     "0", "0", "N", "N", ""};
    // 1999 read and 3 write objects: two more than the 2000 allowed.
    const auto overLimit = [] {
        // 1999 read rows plus 3 write rows make 2002 objects. Counting reads first, the limit of
        // 2000 is reached at write row 1, so write row 2 is the first beyond it.
        B objects;
        for (int row = 1; row <= 1999; ++row)
            objects.read.setRowTexts(row, {"Analog Input", "62", "0", "", "4", "N", "N", ""});
        for (int row = 1; row <= 3; ++row)
            objects.write.setRowTexts(row, {"Analog Out", "62", "0", "", "4", "N", "N", ""});
        return objects;
    };
    const struct {
        const char* name;
        // Each lambda builds its own rules, so no case sees another's rows.
        std::function<TableFault()> firstFault;
        Place place;
    } cases[] = {
        {"modbus write port", [&] {
             M rules;
             rules.write.setRowTexts(1, modbusWrite);
             rules.write.setRowTexts(2, modbusWrite);
             rules.write.setCell(2, M::WritePort, "x");
             return rules.firstFault();
         }, {M::WriteTable, -1, 2, M::WritePort, 2351}},
        {"modbus read too many bytes on NPoint", [&] {
             M rules;
             rules.read.setRowTexts(1, {"Y", "10.0.0.1", "502", "1", "Holding Register", "0", "6", "1", "0", "1490",
                                        "0", "N", "N", "", ""});
             return rules.firstFault();
         }, {M::ReadTable, -1, 1, M::ReadNPoint, 2349}},
        {"http method", [] {
             HttpRestRules rules;
             // The method column is left empty, which is the fault expected in column Method of
             // table 0.
             rules.table.setRowTexts(1, {"Y", "/a", "", "", ""});
             return rules.firstFault();
         }, {0, -1, 1, HttpRestRules::Method, 2528}},
        {"bacnet length", [&] {
             B objects;
             objects.write.setRowTexts(1, {"Analog Out", "62", "0", "", "9", "N", "N", ""});
             return objects.firstFault();
         }, {B::WriteTable, -1, 1, B::Length, 2649}},
        {"bacnet object limit on the first write row beyond it", [&] { return overLimit().firstFault(); },
         {B::WriteTable, -1, 2, B::DataType, 2659}},
        {"bacnet object limit with the read rows counted last",
         [&] { return overLimit().firstFault(B::ReadTable); }, {B::ReadTable, -1, 1998, B::DataType, 2659}},
        {"subscribe qos", [] {
             SetTopicRules rules;
             rules.subscribe.setRowTexts(1, {"s", "N", "", "Int", "2", "0"});
             return checkSetTopicRules(rules, 9);
         }, {int(MqttTable::Subscribe), -1, 1, SubQoS, 1605}},
        {"broker topic of the second user", [] {
             BrokerUsers users;
             users.addUser("anna", "pw");
             // The new user sits at index 1, so the owner is 1. Its first topic is valid and its
             // second has a blank access type, which puts the fault on topics row 2.
             users.UserList[1].TopicList = {{true, "ok", "Read", {}}, {true, "a", " ", {}}};
             return users.firstFault();
         }, {TopicOwners::TopicsTable, 1, 2, BtAccessType, 1450}},
        {"bridge port in the list", [] {
             Bridges bridges;
             // A port of "x" on the first bridge is reported in the owners table on row 1, with no
             // owner.
             bridges.Bridge_List[0] = {"b", "x", "MQTTV311", false, "60", false, false, "id", "", "", false,
                                       "", "", "", "", {}};
             return bridges.firstFault();
         }, {TopicOwners::OwnersTable, -1, 1, BrPort, 1860}},
        {"bridge topic", [] {
             Bridges bridges;
             // With a valid port the check moves on to the bridge's topics. The fault on its first
             // topic is reported with owner 0, the bridge's index.
             bridges.Bridge_List[0] = {"b", "1883", "MQTTV311", false, "60", false, false, "id", "", "", false,
                                       "", "", "", "", {{true, "l", "r", "", "QoS0", {}}}};
             return bridges.firstFault();
         }, {TopicOwners::TopicsTable, 0, 1, TopDirection, 1870}},
    };
    for (const auto& c : cases) {
        const TableFault fault = c.firstFault();
        // On a mismatch the message prints every coordinate the fault actually had.
        EXPECT_TRUE(c.place == fault) << c.name << ": table " << fault.table << ", owner " << fault.owner << ", row "
                                      << fault.row << ", column " << fault.column << ", entry " << fault.entry;
    }
}

// An import of the write table places the object limit's fault on the imported row beyond it.
TEST(TableFaultPlace, ObjectLimitOfAnImportIsOnTheImportedRow)
{
    // 1998 read rows leave room for two more objects. The three imported write rows are objects
    // 1999, 2000 and 2001, so the third one fails.
    BacnetSlaveObjects objects;
    for (int row = 1; row <= 1998; ++row)
        objects.read.setRowTexts(row, {"Analog Input", "62", "0", "", "4", "N", "N", ""});
    const Catalogue catalogue;
    // The write table gets its column titles so the CSV header can be matched to columns by title.
    setColumnTitles(objects.write, BacnetSlaveObjects::record(BacnetSlaveObjects::WriteTable).titles(), catalogue);
    const CsvImport imported = importTableCsv("Data Type;Eng. Unit;Position;Length\nAnalog Out;62;0;4\nAnalog Out;62;0;4\nAnalog Out;62;0;4\n",
                                              objects.write, bacnetCsvRules(objects, true), catalogue);
    EXPECT_EQ(imported.fault.text(catalogue).toStdString(),
              "line 4, column 1 (Data Type): Error!! Too many Requests. Max requests 2000");
}

}  // namespace
}  // namespace lumicor

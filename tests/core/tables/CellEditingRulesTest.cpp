/*
 * Checks table editing rules. findRowGap finds the empty key row that would cut filled rows out of
 * a save, and rowGapMessage words that result. checkTypedEntry matches typed text against a
 * column's kind and returns the text to store or a refusal. LoadedContents compares tableContents
 * with a remembered snapshot, and readLengthForType gives a read length for each BACnet object
 * type. keyedTable supplies the six-row table that the row-gap and change tests share.
 */
#include "core/fieldtables/BacnetSlaveObjects.h"
#include "core/fieldtables/ColumnLists.h"
#include "core/tables/CellEntry.h"
#include "core/tables/LoadedContents.h"
#include "core/tables/RowGap.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Enable check box, key text, mnemonic text.
RuleTable keyedTable()
{
    std::vector<TableColumn> columns(3);
    columns[0].kind = ColumnKind::CheckBox;
    columns[1].title = QStringLiteral("Topic");
    // Six rows. setCell and findRowGap count rows and columns from 1, so column 2 is the key, and
    // setCell(row, 1, ...) is the check box.
    return RuleTable(columns, 6);
}

TEST(RowGap, CountsTheFilledRowsASaveUpToTheFirstEmptyKeyWouldLeaveOut)
{
    RuleTable table = keyedTable();
    EXPECT_FALSE(findRowGap(table, 2)) << "an empty table loses nothing";
    for (int row = 1; row <= 6; ++row)
        table.setCell(row, 1, QStringLiteral("Y"));  // ticked boxes alone are no content
    table.setRowTexts(1, {"Y", "a", ""});
    table.setRowTexts(2, {"Y", "b", ""});
    EXPECT_FALSE(findRowGap(table, 2));

    // Row 3 stays empty while rows 4 and 6 hold text, row 6 only a mnemonic, so the gap is row 3
    // with 2 rows lost; row 5, only ticked, does not count.
    table.setRowTexts(4, {"N", "d", "m"});
    table.setRowTexts(6, {"Y", "", "only a mnemonic"});
    RowGap gap = findRowGap(table, 2);
    EXPECT_EQ(gap.emptyRow, 3);
    EXPECT_EQ(gap.rowsLost, 2);
    EXPECT_EQ(rowGapMessage(gap, "Topic", Catalogue()).toStdString(),
              "Row 3 is empty, so the 2 filled rows after it would not be saved. Fill in or delete row 3.");
    // A gap of {row 3, 1 row lost, row not used} takes the singular wording.
    EXPECT_EQ(rowGapMessage({3, 1, false}, "Topic", Catalogue()).toStdString(),
              "Row 3 is empty, so the filled row after it would not be saved. Fill in or delete row 3.");

    // A blank key counts as no key, so row 3 is now filled but keyless and is lost itself: 3 rows
    // in all. The message switches to the "has no Topic" form, and the trailing space of the title
    // is dropped.
    table.setRowTexts(3, {"Y", " ", "note"});
    gap = findRowGap(table, 2);
    EXPECT_EQ(gap.rowsLost, 3);
    EXPECT_EQ(rowGapMessage(gap, "Topic ", Catalogue()).toStdString(),
              "Row 3 has no Topic, so it would not be saved, nor any row after it (3 filled rows in all). "
              "Fill in or delete row 3.");
    // The table's last row, keyless but filled, is a row the save would leave out too; with its
    // key the table is full and loses nothing.
    for (int row = 3; row <= 5; ++row)
        table.setRowTexts(row, {"Y", "k", ""});
    gap = findRowGap(table, 2);
    EXPECT_EQ(gap.emptyRow, 6);
    EXPECT_TRUE(gap.emptyRowUsed);
    EXPECT_EQ(gap.rowsLost, 1);
    table.setCell(6, 2, "last");
    EXPECT_FALSE(findRowGap(table, 2));
}

TEST(CellEntry, TypedTextIsCheckedAgainstTheColumn)
{
    TableColumn type;
    type.kind = ColumnKind::FixedList;
    type.title = QStringLiteral("Type");
    type.choices = {QStringLiteral("Coil Status"), QStringLiteral("Input Register")};
    TableColumn position;
    position.kind = ColumnKind::FixedList;
    position.title = QStringLiteral("Position");
    position.choices = numberChoices(1499);
    TableColumn bit = position;
    bit.choices = numberChoices(7);
    TableColumn endpoint;
    endpoint.title = QStringLiteral("Endpoint");
    TableColumn templ;
    templ.title = QStringLiteral("Template");
    templ.takesLineBreaks = true;
    TableColumn object;
    object.kind = ColumnKind::FixedList;
    object.title = QStringLiteral("Object");
    object.choices = {"Analog Input", "Binary Input", "Binary Value", "Access Door", "Accumulator",
                      "Multi State Value"};

    // numberRange turns a long numeric list into a range, so the 1500 choices of
    // numberChoices(1499), 0 through 1499, are checked as a number. The eight choices of
    // numberChoices(7) stay a list, and a text list gives no range.
    EXPECT_FALSE(numberRange(type));
    EXPECT_FALSE(numberRange(bit)) << "a short list stays a list";
    ASSERT_TRUE(numberRange(position));
    EXPECT_EQ(numberRange(position)->maximum, 1499);

    struct Case {
        const TableColumn& column;
        QString typed;
        QString stored;  // empty with a refusal below
        QString refusal;
    };
    // List matching trims and ignores case, and tries a whole match before a prefix, taking the
    // first item that begins so: "acc" gives Access Door, not Accumulator. "Register" is refused
    // because only prefixes match. Range columns store the number's plain form ("0012" becomes
    // "12"). Free text keeps its spaces but is refused if it holds a tab, a line break (unless
    // takesLineBreaks is set) or a control character. Empty text is accepted as empty.
    const std::vector<Case> cases = {
        {type, "input register", "Input Register", {}},
        {type, " Coil Status ", "Coil Status", {}},
        {type, "", "", {}},
        {type, "Register", {}, "\"Register\" cannot be stored in \"Type\": choose one of Coil Status, Input Register."},
        {object, "Binary I", "Binary Input", {}},
        {object, "binary", "Binary Input", {}},  // the first item that begins so
        {object, "acc", "Access Door", {}},
        {object, " Multi State V", "Multi State Value", {}},
        {object, "Binary Inputs", {}, "\"Binary Inputs\" cannot be stored in \"Object\": choose one of Analog Input, "
                                      "Binary Input, Binary Value, Access Door, Accumulator, Multi State Value."},
        {position, "14", "14", {}},  // a number is not the start of 140
        {position, "1499", "1499", {}},
        {position, "0012", "12", {}},
        {position, "1500", {}, "\"1500\" cannot be stored in \"Position\": enter a number from 0 to 1499."},
        {position, "-1", {}, "\"-1\" cannot be stored in \"Position\": enter a number from 0 to 1499."},
        {bit, "12", {}, "\"12\" cannot be stored in \"Position\": choose one of 0, 1, 2, 3, 4, 5, 6, 7."},
        {endpoint, " /api v ", " /api v ", {}},
        {endpoint, "/api\tv", {}, "The text cannot be stored in \"Endpoint\": it holds a tab or a line break, which the "
                                 "column does not take."},
        {endpoint, "/api\r\n", {}, "The text cannot be stored in \"Endpoint\": it holds a tab or a line break, which the "
                                   "column does not take."},
        {templ, "{\n\t\"v\": $VALUE$\n}", "{\n\t\"v\": $VALUE$\n}", {}},
        {endpoint, "a\x0f" "b", {}, "The text cannot be stored in \"Endpoint\": it holds the control character U+000F, "
                                  "which a project file cannot hold."},
    };
    for (const Case& c : cases) {
        const CellEntry entry = checkTypedEntry(c.column, c.typed, Catalogue());
        EXPECT_EQ(entry.accepted, c.refusal.isEmpty()) << c.typed.toStdString();
        EXPECT_EQ(entry.text.toStdString(), c.stored.toStdString());
        EXPECT_EQ(entry.refusal.toStdString(), c.refusal.toStdString());
    }
}

TEST(LoadedContents, TellsAChangeFromWhatWasLoaded)
{
    RuleTable table = keyedTable();
    LoadedContents loaded;
    loaded.remember(tableContents(table));
    table.setCell(2, 1, QStringLiteral("N"));
    // Resetting the box to "N" compares equal to the untouched snapshot.
    EXPECT_FALSE(loaded.changedTo(tableContents(table))) << "an unticked box looks like an untouched one";
    table.setCell(2, 3, QStringLiteral("x"));
    EXPECT_TRUE(loaded.changedTo(tableContents(table)));
    // Clearing the cell brings back equality, so the comparison is of contents, not of whether an
    // edit happened.
    table.setCell(2, 3, QString());
    EXPECT_FALSE(loaded.changedTo(tableContents(table)));
}

TEST(BacnetReadLength, ChoosingAReadTypeFillsALengthTheChecksAccept)
{
    // A name that is not a known type, such as "Analog Out", gives an empty length.
    const std::vector<std::pair<QString, QString>> cases = {
        {"Analog Input", "4"}, {"Binary Input", "1"}, {"Binary Value", "1"}, {"Large Analog Value", "8"},
        {"Integer Value", "4"}, {"Life Safety Point", "2"}, {"Access Door", "1"}, {"Accumulator", "4"},
        {"Analog Out", ""}};
    for (const auto& [type, length] : cases)
        EXPECT_EQ(readLengthForType(type).toStdString(), length.toStdString()) << type.toStdString();
}

}  // namespace
}  // namespace lumicor

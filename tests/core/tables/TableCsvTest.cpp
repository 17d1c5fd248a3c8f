/*
 * Tests CSV import into a rule table and export from it. Import maps the file's titled columns
 * onto the table and normalises check-box and list spellings. It refuses the whole file at the
 * first bad line or when the window's check fails, and it returns the rows without writing them
 * into the table. Export writes every column up to the last used row. The fixture holds the table,
 * the import rules and a check that counts its calls. That check returns a preset outside fault
 * when one is set, and otherwise tests the Value column of each row up to the first empty name.
 */
#include "core/common/Helpers.h"
#include "core/tables/TableCsv.h"

#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Numbered from 1 to match the table's column numbers, so row[Enable - 1] indexes a returned row.
enum Column { Enable = 1, Name, Access, Value, Note };
const int ValueFault = 2633;  // any catalogue text serves as the check's fault text

// Enable check box, Name (the key), Access list, Value (a number 0..65535), hidden Note.
RuleTable sampleTable(int rows = 5)
{
    std::vector<TableColumn> columns(5);
    columns[0].kind = ColumnKind::CheckBox;
    columns[2].kind = ColumnKind::FixedList;
    columns[2].reading = CellReading::IgnoringCase;
    columns[2].choices = {QStringLiteral("Read"), QStringLiteral("Write")};
    columns[4].hidden = true;
    RuleTable table(columns, rows);
    const QStringList titles = {"Enable", "Name", "Access", "Value", "Note"};
    for (int c = 1; c <= 5; ++c)
        table.column(c).title = titles[c - 1];
    return table;
}

class TableCsvTest : public ::testing::Test {
protected:
    TableCsvTest()
    {
        // Each imported row starts from these texts, so a column the file lacks keeps "Y" or stays
        // empty.
        rules.emptyRow = {"Y", "", "", "", ""};
        // An empty Name ends the table, so the check stops there and the import refuses rows that
        // follow such a row.
        rules.keyColumn = Name;
        rules.capacity = 5;
        rules.table = 1;
        // Captures the fixture, so each run sees otherFault and increments checks.
        rules.check = [this](const RuleTable& candidate) {
            ++checks;
            if (otherFault.failed())
                return otherFault;
            for (int row = 1; row <= candidate.rowCount() && !candidate.cell(row, Name).isEmpty(); ++row) {
                // A missing or non-numeric value reads as -1 and so fails like one out of range.
                const int value = decimalOr(candidate.cell(row, Value), -1);
                if (value < 0 || value > 65535)
                    return TableFault{.row = row, .column = Value, .table = 1, .entry = ValueFault, .rowEntry = 2338};
            }
            return TableFault{};
        };
    }

    CsvImport import(const QByteArray& csv) { return importTableCsv(csv, table, rules, catalogue); }

    Catalogue catalogue;
    RuleTable table = sampleTable();
    CsvTableRules rules;
    TableFault otherFault;  // what the checks find outside the candidate, when set
    int checks = 0;
};

TEST_F(TableCsvTest, MapsColumnsByTitleInAnyOrderAndKeepsDefaultsOfMissingOnes)
{
    // Titles match ignoring case and surrounding blanks; "Colour" matches no title and only yields
    // a note.
    const CsvImport result = import("value;NAME ; Access;Colour\n7;pump;write;red\n8;fan;;blue\n");
    ASSERT_FALSE(result.fault.failed()) << result.fault.text(catalogue).toStdString();
    // "write" becomes the item "Write", and Enable, absent from the file, keeps the "Y" of
    // emptyRow.
    EXPECT_EQ(result.rows, (std::vector<QStringList>{{"Y", "pump", "Write", "7", ""}, {"Y", "fan", "", "8", ""}}));
    EXPECT_EQ(result.notes, QStringList{"line 1, column 4 (Colour): the table has no such column; it is ignored"});
}

TEST_F(TableCsvTest, TakesTheCheckBoxAndListSpellingsOfSpreadsheets)
{
    // Ten rows and a check that always passes let all ten lines through.
    table = sampleTable(10);
    rules.capacity = 10;
    rules.check = [](const RuleTable&) { return TableFault{}; };
    const CsvImport result =
        import("Name;Enable;Access\na;Y;read\nb;n;WRITE\nc;1;\nd;0;\ne;TRUE;\nf;false;\ng;x;\nh;;\ni; Yes ;\nj;NO;\n");
    ASSERT_FALSE(result.fault.failed()) << result.fault.text(catalogue).toStdString();
    QStringList enables, accesses;
    for (const QStringList& row : result.rows) {
        enables << row[Enable - 1];
        accesses << row[Access - 1];
    }
    // "x" and " Yes " tick the box and the empty cell unticks it; only "read" and "WRITE" match
    // items of the list.
    EXPECT_EQ(enables, (QStringList{"Y", "N", "Y", "N", "Y", "N", "Y", "N", "Y", "N"}));
    EXPECT_EQ(accesses, (QStringList{"Read", "Write", "", "", "", "", "", "", "", ""}));
}

// A list cell becomes an item only where the column is read so that the device cannot tell them
// apart; any other text stays as it stands, for the window's checks to judge.
TEST_F(TableCsvTest, AListCellBecomesAnItemOnlyWhereItReadsAsOne)
{
    rules.check = [](const RuleTable&) { return TableFault{}; };
    struct Case {
        CellReading reading;
        QString cell;
        QString taken;
    };
    // IgnoringCase keeps a cell with a leading blank as written, while IgnoringCaseAndBlanks trims
    // it first; a text matching no item stays unchanged.
    const std::vector<Case> cases = {
        {CellReading::IgnoringCase, "write", "Write"},         {CellReading::IgnoringCase, " write", " write"},
        {CellReading::IgnoringCase, "Exec", "Exec"},           {CellReading::AsWritten, "write", "write"},
        {CellReading::AsWritten, "Write", "Write"},            {CellReading::IgnoringCaseAndBlanks, " write ", "Write"},
        {CellReading::IgnoringCaseAndBlanks, "DATETIME", "DATETIME"},
    };
    for (const Case& test : cases) {
        table.column(Access).reading = test.reading;
        // The cell is quoted so its blanks reach the reading unchanged.
        const CsvImport result = import("Name;Access\na;\"" + test.cell.toUtf8() + "\"\n");
        ASSERT_FALSE(result.fault.failed()) << result.fault.text(catalogue).toStdString();
        EXPECT_EQ(result.rows.at(0).at(Access - 1), test.taken) << test.cell.toStdString();
    }
}

TEST_F(TableCsvTest, RefusesTheFirstBadLineNamingLineAndColumn)
{
    struct Case {
        QByteArray csv;
        QString fault;
    };
    const std::vector<Case> cases = {
        {"Name;Enable\na;Y\nb;maybe\n",
         "line 3, column 2 (Enable): \"maybe\" is not a check-box value (Y/N, yes/no, 1/0, true/false, X or empty)"},
        {"Name;Access\na;\"Re\tad\"\n",
         "line 2, column 2 (Access): \"Re\tad\" holds a tab or a line break, which no item of the column holds"},
        {"Enable;Value\nY;1\n", "line 1: the column \"Name\" is missing"},
        {"Name;Value\na;1\n;2\n", "line 3, column 1 (Name): the cell is empty; the table ends at a row without it, "
                                  "so the rows after it would not be saved"},
        {"Name;Value\na;1;;x\n", "line 2, column 4: the line has more cells than the first line has titles"},
        {"Name\n1\n2\n3\n4\n5\n6\n7\n", "line 7: the table has 5 rows; the file holds 7"},
        {"", "line 1: the file is empty; its first line must hold the column titles"},
        {"Name;Note\na;\"never closed\n", "line 2, column 2: a quoted cell has no closing quote"},
        {"Name;Note\na;\x0foff\n",
         "line 2, column 2 (Note): the cell holds the control character U+000F, which a project file cannot hold"},
    };
    for (const Case& test : cases) {
        const CsvImport result = import(test.csv);
        EXPECT_EQ(result.fault.text(catalogue), test.fault) << test.csv.toStdString();
        EXPECT_TRUE(result.rows.empty());
    }
}

// The check names the cell of its fault: one check, no search, the fault is on its row's line.
TEST_F(TableCsvTest, PlacesAValidationFaultOnTheLineAndColumnOfItsCell)
{
    // Row 3 fails; a line break inside row 1's note moves it to line 5 of the file.
    const CsvImport result = import("Note;Name;Value\n\"two\nlines\";a;1\n;b;2\n;c;70000\nd;x\n");
    // The check runs once on the whole candidate, so its fault row has to be mapped back to a line
    // of the file.
    EXPECT_EQ(checks, 1);
    EXPECT_EQ(result.fault.line, 5);
    EXPECT_EQ(result.fault.column, 3);
    EXPECT_EQ(result.fault.title, QStringLiteral("Value"));
    EXPECT_EQ(result.fault.message.toStdString(), ("Error row 3" + catalogue.text(ValueFault)).toStdString());
    EXPECT_TRUE(result.rows.empty());

    // A fault in another table, of another owner, or known only by its message is outside the file.
    const TableFault outside[] = {{.row = 1, .column = Name, .table = 0, .entry = ValueFault},
                                  {.row = 1, .column = Name, .table = 1, .owner = 2, .entry = ValueFault},
                                  {.text = catalogue.text(ValueFault)}};
    for (const TableFault& fault : outside) {
        // Setting otherFault makes the check return that fault before it looks at any row.
        otherFault = fault;
        EXPECT_EQ(import("Name;Value\na;1\n").fault.text(catalogue).toStdString(),
                  ("the project fails the window's checks outside this table: " + catalogue.text(ValueFault)).toStdString());
    }
}

TEST_F(TableCsvTest, SkipsBlankLinesAndLinesWithOnlyCheckBoxes)
{
    // The empty line, ";;" and ";Y;" carry no name or value, so only the rows for "a" and "b"
    // remain.
    const CsvImport result = import("Name;Enable;Value\n\na;Y;1\n;;\n;Y;\nb;N;2\n");
    ASSERT_FALSE(result.fault.failed()) << result.fault.text(catalogue).toStdString();
    EXPECT_EQ(result.rows.size(), 2u);
    EXPECT_EQ(result.rows[1][Name - 1], QStringLiteral("b"));
}

TEST_F(TableCsvTest, ExportsEveryColumnUpToTheLastUsedRowAndImportsItBack)
{
    table.setRowTexts(1, {"Y", "a;b", "Read", "1", "note \"one\"\r\nsecond line"});
    table.setRowTexts(2, {"", QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\xE4\xB8\xAD"), "Write", "2", ""});
    table.setRowTexts(3, {"Y", "", "", "", ""});
    // Row 3 holds only a ticked box, so export stops after row 2.
    const QByteArray csv = exportTableCsv(table);
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF" "Enable;Name;Access;Value;Note\r\n"));
    EXPECT_EQ(csv.count("\r\n"), 4);  // the header, two rows and the line break inside the note

    const CsvImport result = import(csv);
    ASSERT_FALSE(result.fault.failed()) << result.fault.text(catalogue).toStdString();
    RuleTable copy = sampleTable();
    // replaceRows fills the rows beyond the imported ones with emptyRow, as row 5 shows.
    replaceRows(copy, result.rows, rules.emptyRow);
    EXPECT_EQ(copy.rowTexts(1), table.rowTexts(1));
    // An unticked box, empty in the table, is written "N".
    EXPECT_EQ(copy.rowTexts(2), (QStringList{"N", QString::fromUtf8("\xC3\xA4\xE2\x82\xAC\xE4\xB8\xAD"), "Write", "2", ""}));
    EXPECT_EQ(copy.rowTexts(5), rules.emptyRow);
}

}  // namespace
}  // namespace lumicor

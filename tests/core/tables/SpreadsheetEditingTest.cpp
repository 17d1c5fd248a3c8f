/*
 * Tests the table window's editing steps on blocks of cells. These include reading and writing
 * tab-separated clipboard text and pasting a block over the shown columns with all-or-nothing
 * refusal. They also include clearing cells, deleting and inserting selected rows, searching shown
 * cells, and undo history kept across two tables. Last come exporting and importing a sheet file
 * through a file chooser. The paste, clear and search tests use one five-row table whose fourth
 * column is hidden, so each step must skip that column and fill it only from its default. File
 * choosers and message boxes are fakes whose queued answers and recorded texts the tests check.
 */
#include "core/common/FileChooser.h"
#include "core/common/FileRead.h"
#include "core/tables/CellBlock.h"
#include "core/tables/CsvFileSteps.h"
#include "core/tables/SelectedRows.h"
#include "core/tables/TableSearch.h"
#include "core/tables/TableUndo.h"
#include "core/texts/Catalogue.h"
#include "support/FakeFileChooser.h"
#include "support/FakeMessageBoxes.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace lumicor {
namespace {

using testing::FakeFileChooser;
using testing::FakeMessageBoxes;

// The built-in English texts.
const Catalogue& english()
{
    // A function-local static, so the catalogue is built once and shared by every test that asks
    // for it.
    static const Catalogue catalogue;
    return catalogue;
}

// Enable box, Name text, Type fixed list, hidden Note text ("none" by default), Comment text
// laid out over lines; 5 rows.
RuleTable sampleTable()
{
    std::vector<TableColumn> columns(5);
    columns[0].kind = ColumnKind::CheckBox;
    columns[0].title = "Enable";
    columns[1].title = "Name";
    columns[2].kind = ColumnKind::FixedList;
    columns[2].choices = {"Analog", "Binary"};
    columns[2].reading = CellReading::IgnoringCase;
    columns[2].title = "Type";
    columns[3].hidden = true;
    columns[3].title = "Note";
    // Column 4's default "none" shows where a pasted row gets its hidden cell filled in.
    columns[3].defaultText = "none";
    columns[4].title = "Comment";
    // Column 5 alone accepts tabs and line breaks, which the paste and editor tests rely on.
    columns[4].takesLineBreaks = true;
    return RuleTable(columns, 5);
}

// The table columns a copy or paste walks through, in order; column 4 is left out because it is
// hidden.
const std::vector<int> shown = {1, 2, 3, 5};

TEST(TabText, ReadsSpreadsheetClipboardText)
{
    // Quoted fields keep tabs and line breaks and turn a doubled quote into one. The CR LF after
    // "b" ends a record like a bare LF, and the closing "\t\n" gives a record of two empty fields.
    const std::vector<QStringList> rows = parseTabText("a\tb\r\n\"x\ty\"\t\"say \"\"hi\"\"\nthere\"\n\t\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"a", "b"}));
    EXPECT_EQ(rows[1], (QStringList{"x\ty", "say \"hi\"\nthere"}));
    EXPECT_EQ(rows[2], (QStringList{"", ""}));
    // Text without a tab or line break is one record, and empty text gives no records.
    EXPECT_EQ(parseTabText("single").size(), 1u);
    EXPECT_TRUE(parseTabText("").empty());
}

TEST(TabText, CopiedCellsPasteBackUnchanged)
{
    RuleTable table = sampleTable();
    table.setRowTexts(1, {"Y", "ä € 中", "Binary", "hidden", "line\nbreak"});
    table.setRowTexts(2, {"N", "\"quoted\"", "Analog", "", "tab\there"});
    // Only the shown columns of rows 1 and 2 go into the text, quoted where a field holds a tab,
    // quote or line break.
    const QString text = copyCells(table, {1, 2}, shown);
    EXPECT_FALSE(text.contains("hidden")) << "hidden columns are not copied";
    RuleTable copy = sampleTable();
    // Pasting at row 3, column 1 lays the two records over rows 3 and 4.
    const PasteResult pasted = pasteCells(copy, {3, 1}, parseTabText(text), shown, {}, english());
    ASSERT_TRUE(pasted.refusal.isEmpty()) << pasted.refusal.toStdString();
    EXPECT_EQ(copy.rowTexts(3), (QStringList{"Y", "ä € 中", "Binary", "none", "line\nbreak"}));
    EXPECT_EQ(copy.rowTexts(4), (QStringList{"N", "\"quoted\"", "Analog", "none", "tab\there"}))
        << "the hidden cells the rows did not carry hold their default";
    EXPECT_EQ(pasted.first, (CellPosition{3, 1}));
    // The last cell is row 4 in column 5, the last shown column.
    EXPECT_EQ(pasted.last, (CellPosition{4, 5}));
}

TEST(PasteCells, FillsShownColumnsAndTakesSpreadsheetValues)
{
    RuleTable table = sampleTable();
    table.setCell(2, 4, "kept");
    const PasteResult pasted =
        pasteCells(table, {2, 2}, parseTabText("n1\tbinary\tc1\nn2\tANALOG\tc2\n"), shown, {}, english());
    ASSERT_TRUE(pasted.refusal.isEmpty());
    // The hidden cell set before the paste stays; row 3, empty before, gets the default "none".
    EXPECT_EQ(table.rowTexts(2), (QStringList{"", "n1", "Binary", "kept", "c1"}));
    EXPECT_EQ(table.rowTexts(3), (QStringList{"", "n2", "Analog", "none", "c2"}));
    // Each line fills only column 1; "true" and "x" tick the box and "0" unticks it.
    pasteCells(table, {1, 1}, parseTabText("true\nx\n0"), shown, {}, english());
    EXPECT_EQ(table.cell(1, 1), "Y");
    EXPECT_EQ(table.cell(2, 1), "Y");
    EXPECT_EQ(table.cell(3, 1), "N");
    EXPECT_EQ(table.cell(1, 4), "") << "a row of check boxes only is not used: no defaults";
}

TEST(PasteCells, RefusesTheWholeBlockNamingRowAndColumn)
{
    struct Case {
        const char* name;
        CellPosition start;
        QString text;
        QString message;
    };
    // Each case breaks a different rule, and the function passed below makes only row 2, column 5
    // read-only. For example, starting at row 4, three lines would reach row 6 of a five-row
    // table.
    const std::vector<Case> cases = {
        {"past the last row", {4, 2}, "a\nb\nc", "row 6 would lie past the last row of the table (5)"},
        {"past the last column", {1, 3}, "Analog\tc\textra", "cell 3 would lie past the last column"},
        {"a line break in a list cell", {1, 2}, "a\tAnalog\nb\t\"Ana\nlog\"",
         "row 2, column \"Type\": \"Ana\nlog\" holds a tab or a line break"},
        {"a line break in a text cell", {1, 2}, "\"a\nb\"", "row 1, column \"Name\": the text holds a tab or a line break"},
        {"a tab in a text cell", {1, 2}, "x\t\t\"tab\there\"\n\"a\tb\"",
         "row 2, column \"Name\": the text holds a tab or a line break, which the column does not take"},
        {"not a check-box value", {1, 1}, "maybe", "row 1, column \"Enable\""},
        {"read-only cell", {1, 5}, "c\nd", "row 2, column \"Comment\": the cell cannot be changed"},
    };
    // Row 1 is set before each paste, so a partial write would show in it.
    for (const Case& c : cases) {
        RuleTable table = sampleTable();
        table.setCell(1, 2, "before");
        const PasteResult pasted = pasteCells(
            table, c.start, parseTabText(c.text), shown,
            [](int row, int column) { return !(row == 2 && column == 5); }, english());
        EXPECT_TRUE(pasted.refusal.startsWith("Nothing was pasted")) << c.name;
        EXPECT_TRUE(pasted.refusal.contains(c.message)) << c.name << ": " << pasted.refusal.toStdString();
        // A refused block leaves even its valid leading cells unwritten.
        EXPECT_EQ(table.rowTexts(1), (QStringList{"", "before", "", "", ""})) << c.name << ": nothing changes";
    }
}

TEST(PasteCells, OneCellIntoAnOpenEditorTakesATabOrLineBreakOnlyInATemplate)
{
    const RuleTable table = sampleTable();
    // One text pasted into a single cell's editor is judged by the same rule as a block, so column
    // 2 refuses a line break or a tab.
    EXPECT_EQ(editorPasteRefusal(table, {3, 2}, "a\nb", english()),
              "Nothing was pasted: row 3, column \"Name\": the text holds a tab or a line break, which the column "
              "does not take");
    EXPECT_FALSE(editorPasteRefusal(table, {3, 2}, "a\tb", english()).isEmpty());
    // Column 5 takes line breaks, so even CR LF and a tab pass.
    EXPECT_EQ(editorPasteRefusal(table, {3, 5}, "a\r\n\tb", english()), "") << "a template takes them";
    EXPECT_EQ(editorPasteRefusal(table, {3, 2}, "ab", english()), "");
}

TEST(ClearCells, EmptiesCellsAndUnticksBoxesAsTheRowNeeds)
{
    RuleTable table = sampleTable();
    table.setRowTexts(1, {"Y", "keep", "Analog", "n", "c"});
    table.setRowTexts(2, {"Y", "gone", "", "", ""});
    // Column 5 is not editable under the given function, so cell {1, 5} keeps "c".
    clearCells(table, {{1, 1}, {1, 3}, {2, 1}, {2, 2}, {1, 5}}, [](int, int column) { return column != 5; });
    // A cleared box in a row that still holds text reads "N", while the box of a row left fully
    // empty becomes "" like an untouched row.
    EXPECT_EQ(table.rowTexts(1), (QStringList{"N", "keep", "", "n", "c"}));
    EXPECT_EQ(table.rowTexts(2), (QStringList{"", "", "", "", ""})) << "an emptied row is as an untouched one";
}

TEST(SelectedRows, DeleteAndInsertActOnEverySelectedRow)
{
    RuleTable table = sampleTable();
    for (int row = 1; row <= 5; ++row)
        table.setCell(row, 2, QString::number(row));
    // Rows are given out of order; deleting rows 2 and 4 leaves "1", "3" and "5" at the top.
    deleteRows(table, {4, 2});
    EXPECT_EQ(table.cell(1, 2) + table.cell(2, 2) + table.cell(3, 2) + table.cell(4, 2), "135");

    RuleTable inserted = sampleTable();
    for (int row = 1; row <= 5; ++row)
        inserted.setCell(row, 2, QString::number(row));
    // With true, each opened row gets a ticked box, as row 2 shows.
    insertRows(inserted, {2, 3, 5}, true);
    QStringList names;
    for (int row = 1; row <= 5; ++row)
        names << inserted.cell(row, 2);
    EXPECT_EQ(names, (QStringList{"1", "", "", "2", "3"})) << "a run opens before its first row";
    EXPECT_EQ(inserted.cell(2, 1), "Y");
    // rowList sorts the numbers and joins them with ", ".
    EXPECT_EQ(rowList({7, 2, 3}), "2, 3, 7");
}

TEST(TableSearch, FindsTheNextShownCellAndWraps)
{
    RuleTable table = sampleTable();
    // Row 2's hidden cell holds "pump" but must never be found; row 4 holds it in column 5 in
    // upper case.
    table.setRowTexts(2, {"Y", "Pump", "", "pump in a hidden cell", ""});
    table.setRowTexts(4, {"", "", "", "", "second PUMP"});
    struct Case {
        const char* what;
        CellPosition after;
        CellPosition found;
        bool wrapped;
    };
    const std::vector<Case> cases = {
        {"pump", {1, 1}, {2, 2}, false},
        {"pump", {2, 2}, {4, 5}, false},
        {"pump", {4, 5}, {2, 2}, true},
        {"second", {4, 5}, {4, 5}, true},  // the only cell that holds it: round to itself
        {"Pump", {}, {2, 2}, false},
        {"Y", {1, 1}, {}, false},  // check boxes show no text
        {"valve", {1, 1}, {}, false},
    };
    for (const Case& c : cases) {
        const FoundCell found = findInTable(table, c.what, c.after);
        EXPECT_EQ(found.cell, c.found) << c.what << " after row " << c.after.row;
        EXPECT_EQ(found.wrapped, c.wrapped) << c.what << " after row " << c.after.row;
    }
}

TEST(TableUndo, TakesBackEachChangeInTurnAndSkipsThoseThatChangedNothing)
{
    RuleTable table = sampleTable();
    RuleTable other = sampleTable();
    table.setCell(1, 2, "loaded");
    // record takes a snapshot of a table before a change; a snapshot with no change after it does
    // not count as a step when undoing.
    TableUndo undo;
    EXPECT_FALSE(undo.undo());
    undo.record(table);  // a paste of two cells
    table.setCell(1, 2, "pasted");
    table.setCell(5, 5, "pasted too");
    undo.record(other);  // a typed cell in the window's other table
    other.setCell(3, 2, "typed there");
    undo.record(table);  // a refused paste: nothing changed
    undo.record(table);  // a typed cell
    table.setCell(1, 2, "typed");
    ASSERT_TRUE(undo.canUndo());

    // Undo restores the newest snapshot first.
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(table.cell(1, 2), "pasted");
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(other.cell(3, 2), "") << "the refused paste was no step";
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(table.cell(1, 2), "loaded");
    EXPECT_EQ(table.cell(5, 5), "");
    EXPECT_FALSE(undo.undo());

    undo.record(table);
    table.setCell(2, 2, "shown owner's topic");
    undo.record(other);
    other.setCell(2, 2, "kept");
    // forget drops every step recorded for that table, so undo reaches only the other table's
    // step.
    undo.forget(table);  // the table now shows another owner's rows
    EXPECT_TRUE(undo.undo());
    EXPECT_EQ(other.cell(2, 2), "");
    EXPECT_FALSE(undo.undo());
    EXPECT_EQ(table.cell(2, 2), "shown owner's topic");

    // The loop records maximumSteps + 1 snapshots. The first one, taken before "0" was written, is
    // dropped, so undoing every step leaves "0".
    for (size_t step = 0; step <= TableUndo::maximumSteps; ++step) {
        undo.record(table);
        table.setCell(1, 5, QString::number(step));
    }
    size_t taken = 0;
    while (undo.undo())
        ++taken;
    EXPECT_EQ(taken, TableUndo::maximumSteps);
    EXPECT_EQ(table.cell(1, 5), "0") << "the oldest step went";
}

// The chosen name's ending decides the file: a workbook for ".xlsx", CSV for any other.
TEST(CsvFileSteps, ExportWritesTheChosenFileAndImportReadsIt)
{
    QTemporaryDir dir;
    const Catalogue catalogue;
    FakeFileChooser chooser;
    FakeMessageBoxes boxes;
    const std::vector<QStringList> records = {{"Name", "Value"}, {"a;b", "=2"}};
    // No answer is queued, so the chooser acts as cancelled and nothing is written.
    EXPECT_FALSE(exportSheetFile(records, "t", dir.filePath("proposed.csv"), dir.path(), chooser, boxes, catalogue))
        << "cancelled";
    // The upper-case "XLSX" checks that the ending is compared ignoring case.
    for (const char* name : {"out.csv", "out.XLSX"}) {
        SCOPED_TRACE(name);
        chooser.answerNext(dir.filePath(name));
        EXPECT_TRUE(exportSheetFile(records, "t", dir.filePath("proposed.csv"), dir.path(), chooser, boxes, catalogue));
        EXPECT_EQ(chooser.proposed.last(), dir.filePath("proposed.csv"));
        // A workbook is a zip archive and so starts with "PK"; the CSV output does not.
        EXPECT_EQ(testing::readFile(dir.filePath(name)).startsWith("PK"), QByteArray(name).endsWith("XLSX"));
        chooser.answerNext(dir.filePath(name));
        // Importing the same file must give back the header and data records exactly as exported.
        const std::optional<ChosenSheetFile> read = chooseSheetFile(dir.path(), chooser, boxes, catalogue);
        ASSERT_TRUE(read);
        std::vector<QStringList> fields;
        for (const SheetRecord& record : read->sheet.records)
            fields.push_back(record.fields);
        EXPECT_EQ(fields, records);
    }
    EXPECT_TRUE(boxes.shown.empty());

    chooser.answerNext(dir.filePath("missing.csv"));
    EXPECT_FALSE(chooseSheetFile(dir.path(), chooser, boxes, catalogue));
    // An import of a file that does not exist is refused with a message.
    EXPECT_TRUE(boxes.lastText().startsWith("Nothing was imported")) << boxes.lastText().toStdString();
    chooser.answerNext(dir.filePath("no/such/folder/out.csv"));
    // A path inside a folder that does not exist fails the write and reports it.
    EXPECT_FALSE(exportSheetFile(records, "t", dir.filePath("out.csv"), dir.path(), chooser, boxes, catalogue));
    EXPECT_TRUE(boxes.lastText().startsWith("The table could not be exported")) << boxes.lastText().toStdString();
}

// The window's export never replaces what is not a plain file of the user's, and its import
// never waits on a FIFO or reads without end.
TEST(CsvFileSteps, ExportRefusesSpecialAndProjectFilesAndImportRefusesSpecialOrHugeFiles)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("Plant");
    testing::writeFile(project + "/ParGen.xml", "<Par_Gen/>");
    QDir().mkpath(project + "/bin");
    QDir().mkpath(dir.filePath("folder.csv"));
    // A FIFO, a folder and a symbolic link named like CSV files are set up beside the project's
    // own file and bin folder, giving one chosen path for each refusal below.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("fifo.csv")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(project + "/ParGen.xml", dir.filePath("link.csv")));
    const Catalogue catalogue;
    const struct {
        QString chosen;
        const char* reason;
    } refused[] = {
        {project + "/ParGen.xml", "it is the project's own file ParGen.xml"},
        {project + "/bin/rules.csv", "it lies in the project's bin folder"},
        {dir.filePath("folder.csv"), "it is a folder"},
        {dir.filePath("fifo.csv"), "it is a FIFO"},
        {dir.filePath("link.csv"), "it is a symbolic link"},
        {testing::characterDevice(dir.path()), "it is a device"},
    };
    for (const auto& c : refused) {
        FakeFileChooser chooser;
        FakeMessageBoxes boxes;
        chooser.answerNext(c.chosen);
        // The project folder is passed, so the project's own file and its bin folder can be
        // recognised and refused.
        EXPECT_FALSE(exportSheetFile({{"a", "b"}}, "t", project + "/rules.csv", project, chooser, boxes, catalogue))
            << c.reason;
        EXPECT_EQ(boxes.lastText(), "The file was not written: " + QString::fromUtf8(c.reason) + "\n" + c.chosen);
    }
    // The refused exports overwrote neither the project file nor the link.
    EXPECT_EQ(testing::readFile(project + "/ParGen.xml"), QByteArray("<Par_Gen/>"));
    EXPECT_TRUE(QFileInfo(dir.filePath("link.csv")).isSymLink());

    // One byte over the CSV read limit.
    testing::writeFile(dir.filePath("huge.csv"), QByteArray(readLimit::csv + 1, 'x'));
    for (const char* name : {"fifo.csv", "huge.csv", "folder.csv"}) {
        FakeFileChooser chooser;
        FakeMessageBoxes boxes;
        chooser.answerNext(dir.filePath(name));
        EXPECT_FALSE(chooseSheetFile(dir.path(), chooser, boxes, catalogue)) << name;
        EXPECT_TRUE(boxes.lastText().startsWith("Nothing was imported")) << boxes.lastText().toStdString();
    }
}

}  // namespace
}  // namespace lumicor

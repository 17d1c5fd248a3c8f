/*
 * Drives rule-table windows with the keyboard, mouse and context menu as a user would, and checks
 * their spreadsheet behaviour: block paste and copy through the clipboard, deleting and inserting
 * rows after one question, undo, fill, find, and CSV export and import. The parameterised suites
 * build on TableWindowTest, which opens a fresh project in a temporary folder for each case of
 * tableWindowCases; a test calls open() and then works on view() and table(). Answers for the fake
 * message boxes and file chooser must be queued before the action that asks. FlatListExchangeTest
 * repeats the exchange checks for the broker users and bridges lists with its own fixture.
 */
#include "TableWindowCases.h"

#include "core/tables/CellBlock.h"
#include "support/ExchangeProject.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

namespace lumicor {
namespace {

using namespace testing;

// A text each column takes from a spreadsheet, in another letter case where it may differ, and
// the text the cell then holds.
struct SpreadsheetValue {
    // The text put into the clipboard for this cell, possibly in a letter case the column does not
    // keep.
    QString pasted;
    // The text the cell must hold after the paste, and the text a copy must give back.
    QString stored;
};

// Picks a value by column kind, and uses row and k so that neighbouring cells differ. For example,
// a check box gets "x" on row 4, stored as "Y", and "0" on row 3, stored as "N"; a list of three
// choices on row 4 at k = 1 takes choice (4 + 1) % 3 = 2, pasted in upper case.
SpreadsheetValue valueFor(const TableColumn& column, int row, int k)
{
    switch (column.kind) {
    case ColumnKind::CheckBox:
        return row % 2 == 0 ? SpreadsheetValue{"x", "Y"} : SpreadsheetValue{"0", "N"};
    case ColumnKind::FixedList: {
        // The max with 1 keeps the modulo off zero when a list has no choices; value() then gives
        // an empty text rather than reading out of range.
        const QString item = column.choices.value((row + k) % std::max<qsizetype>(column.choices.size(), 1));
        return {item.toUpper(), item};
    }
    default: {
        // The non-ASCII characters check that the text's encoding survives the clipboard round
        // trip.
        const QString text = QStringLiteral("r%1c%2 ä€").arg(row).arg(k);
        return {text, text};
    }
    }
}

// Four shown columns around the case's text column.
std::vector<int> fourColumns(const RuleTableView& view, int around)
{
    // Only shown columns count, so the block never lands on a hidden column.
    const std::vector<int> shown = view.visibleColumns();
    auto at = std::find(shown.begin(), shown.end(), around) - shown.begin();
    // Moves the start back so that four columns fit after it. For example, with ten shown columns
    // and the text column at index 8, the block starts at min(8, 6) = 6 and covers 6 to 9. A
    // column not found gives the end position, which this also moves back.
    at = std::min<long>(at, static_cast<long>(shown.size()) - 4);
    return {shown.begin() + at, shown.begin() + at + 4};
}

void pressKeys(RuleTableView& view, QKeySequence::StandardKey key)
{
    // Takes the first key combination the platform binds to the standard key, so the test presses
    // the same shortcut a user on that platform would.
    const QKeyCombination combination = QKeySequence(key)[0];
    QTest::keyClick(&view, combination.key(), combination.keyboardModifiers());
}

void clickRowNumber(RuleTableView& view, int row, Qt::KeyboardModifiers modifiers = {})
{
    // Row is a 1-based table row; header sections are 0-based, hence row - 1.
    QHeaderView* numbers = view.verticalHeader();
    // Clicks 5 pixels below the section's top, in the middle of the header. The modifiers let Ctrl
    // add rows to the selection and Shift extend it.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, modifiers,
                      QPoint(numbers->width() / 2, numbers->sectionViewportPosition(row - 1) + 5));
}

// Answers the next text prompt as a user types into it.
void answerTextPrompt(const QString& text)
{
    // The zero-delay timer fires only once an event loop runs, and the prompt's own modal loop is
    // the next one. So this must be called before the key that opens the prompt. A failed ASSERT
    // here only leaves the lambda.
    QTimer::singleShot(0, [text] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>();
        // Selecting first lets the typed text replace whatever the prompt proposes.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    });
}

// Opens the table's context menu and clicks its entry.
void chooseFromMenu(RuleTableView& view, const QString& entry)
{
    // Same timer pattern for the popup menu. When no entry matches, the menu is closed so that the
    // blocking menu call returns, and the failure is recorded instead.
    QTimer::singleShot(0, [entry] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text() == entry)
                return QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
        menu->close();
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    });
    const QPoint at = view.viewport()->rect().center();
    // The event goes synchronously to the viewport's centre. The menu runs inside this call, and
    // the queued timer picks its entry.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, view.viewport()->mapToGlobal(at));
    QApplication::sendEvent(view.viewport(), &event);
}

// An empty subclass, so this suite gets its own name and instantiation over the same cases.
struct TableSpreadsheetTest : TableWindowTest {};

TEST_P(TableSpreadsheetTest, PastesABlockFromASpreadsheetAndCopiesItBack)
{
    open();
    const std::vector<int> columns = fourColumns(view(), GetParam().textColumn);
    QString text;
    std::vector<QStringList> stored;
    // Three rows of four cells, rows 3 to 5, recording both the pasted form and the expected
    // stored form.
    for (int row = 3; row <= 5; ++row) {
        QStringList pasted, cells;
        for (int k = 0; k < 4; ++k) {
            const SpreadsheetValue value = valueFor(table().column(columns[static_cast<size_t>(k)]), row, k);
            pasted << value.pasted;
            cells << value.stored;
        }
        // Tab between cells and CRLF after each line, as a spreadsheet puts them on the clipboard.
        text += pasted.join('\t') + "\r\n";
        stored.push_back(cells);
    }
    QApplication::clipboard()->setText(text);
    // Clicking the block's top-left cell makes it the current cell, where the paste begins.
    clickCell(view(), {3, columns[0]});
    pressKeys(view(), QKeySequence::Paste);
    // A message box means the paste was refused, so the cell checks would only add noise; its text
    // is printed instead.
    ASSERT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    for (int row = 3; row <= 5; ++row) {
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(table().cell(row, columns[static_cast<size_t>(k)]), stored[static_cast<size_t>(row - 3)][k])
                << "row " << row << ", column " << columns[static_cast<size_t>(k)];
    }
    // Counts selected indexes only in shown columns. The block is 3 rows × 4 columns = 12 cells.
    const QModelIndexList selected = view().selectionModel()->selectedIndexes();
    EXPECT_EQ(std::count_if(selected.begin(), selected.end(),
                            [this](const QModelIndex& index) { return !view().isColumnHidden(index.column()); }),
              12)
        << "the pasted block is selected";

    // Clearing first keeps the comparison from passing on the text still left from the paste.
    QApplication::clipboard()->clear();
    pressKeys(view(), QKeySequence::Copy);
    // The copy must give the stored forms (for example "Y" rather than "x"), in the same rows and
    // columns.
    EXPECT_EQ(parseTabText(QApplication::clipboard()->text()), stored);
}

TEST_P(TableSpreadsheetTest, RefusesAPastePastTheLastRowAndChangesNothing)
{
    open();
    const int column = GetParam().textColumn;
    const int last = table().rowCount();
    table().setCell(last, column, "kept");
    // Three lines pasted from the row before the last would need rows last - 1, last and last + 1.
    // For example, with 100 rows the message names row 101.
    QApplication::clipboard()->setText("a\nb\nc\n");
    view().setFocus();
    view().setCurrentCell({last - 1, column});
    pressKeys(view(), QKeySequence::Paste);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Error);
    EXPECT_TRUE(boxes.lastText().contains(QStringLiteral("row %1 would lie past the last row").arg(last + 1)))
        << boxes.lastText().toStdString();
    // Both cells unchanged shows the paste was refused as a whole, not carried out up to the last
    // row.
    EXPECT_EQ(table().cell(last - 1, column), "");
    EXPECT_EQ(table().cell(last, column), "kept");
}

TEST_P(TableSpreadsheetTest, DeletesEverySelectedRowAfterOneQuestion)
{
    open();
    const TableWindowCase& c = GetParam();
    // Each row gets a key as well as a text, because a blank key cell ends the rows that are
    // saved.
    for (int row = 1; row <= 7; ++row) {
        table().setCell(row, c.keyColumn, QStringLiteral("key%1").arg(row));
        table().setCell(row, c.textColumn, QStringLiteral("r%1").arg(row));
    }
    // Click selects row 2, Ctrl+click adds row 4, and Shift+click extends from 4 to 6, giving rows
    // 2, 4, 5 and 6.
    clickRowNumber(view(), 2);
    clickRowNumber(view(), 4, Qt::ControlModifier);
    clickRowNumber(view(), 6, Qt::ShiftModifier);
    EXPECT_EQ(view().selectedRows(), (std::vector<int>{2, 4, 5, 6}));
    QTest::mouseClick(opened.rowButtons->Btn_DelRow, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    if (!c.masterDetail) {  // the topics' question names no rows
        EXPECT_TRUE(boxes.lastText().contains("2, 4, 5, 6")) << boxes.lastText().toStdString();
    }
    QStringList left;
    for (int row = 1; row <= 4; ++row)
        left << table().cell(row, c.textColumn);
    // The remaining rows close up (r1, r3, r7), and the row after them is empty.
    EXPECT_EQ(left, (QStringList{"r1", "r3", "r7", ""}));

    // One undo brings back the whole deletion, with each row in its old place.
    pressKeys(view(), QKeySequence::Undo);
    EXPECT_EQ(table().cell(2, c.textColumn), "r2");
    EXPECT_EQ(table().cell(7, c.textColumn), "r7");
}

// Rows 2 and 3 are selected with a click and a Shift+click, then the insert is asked about twice.
TEST_P(TableSpreadsheetTest, InsertsAnEmptyRowAtEverySelectedRowAfterOneQuestion)
{
    open();
    const TableWindowCase& c = GetParam();
    for (int row = 1; row <= 4; ++row) {
        table().setCell(row, c.keyColumn, QStringLiteral("key%1").arg(row));
        table().setCell(row, c.textColumn, QStringLiteral("r%1").arg(row));
    }
    clickRowNumber(view(), 2);
    clickRowNumber(view(), 3, Qt::ShiftModifier);
    boxes.answerNext(MessageAnswer::No);
    // No is queued, so the first insert must leave the table as it was, after one question.
    QTest::mouseClick(opened.rowButtons->Btn_InsRow, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(table().cell(2, c.textColumn), "r2") << "No leaves the table as it was";

    // No answer is queued this time; the insert goes ahead after a second question.
    QTest::mouseClick(opened.rowButtons->Btn_InsRow, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2u);
    QStringList rows;
    for (int row = 1; row <= 6; ++row)
        rows << table().cell(row, c.textColumn);
    // One empty row per selected row, inserted above the first selected row, pushing r2 to r4
    // down.
    EXPECT_EQ(rows, (QStringList{"r1", "", "", "r2", "r3", "r4"}));
}

TEST_P(TableSpreadsheetTest, UndoTakesBackEachTypedCellAndEachPasteInTurn)
{
    open();
    const int column = GetParam().textColumn;
    table().setCell(2, column, "before");
    // Two lines without a trailing break fill rows 2 and 3.
    QApplication::clipboard()->setText("pasted\npasted too");
    view().setFocus();
    view().setCurrentCell({2, column});
    pressKeys(view(), QKeySequence::Paste);
    ASSERT_EQ(table().cell(3, column), "pasted too");
    typeInCell(view(), {3, column}, "typed");
    typeInCell(view(), {5, column}, "first");
    typeInCell(view(), {5, column}, "second");

    // Undo in reverse order: "second" goes back to "first", then "first" to empty, then "typed" to
    // "pasted too", then the whole paste at once, restoring "before".
    const std::vector<QStringList> steps = {
        {"pasted", "typed", "first"},
        {"pasted", "typed", ""},
        {"pasted", "pasted too", ""},
        {"before", "", ""},
    };
    for (const QStringList& expected : steps) {
        pressKeys(view(), QKeySequence::Undo);
        EXPECT_EQ((QStringList{table().cell(2, column), table().cell(3, column), table().cell(5, column)}), expected);
    }
    // A fifth undo finds nothing left and changes nothing.
    pressKeys(view(), QKeySequence::Undo);
    EXPECT_EQ(table().cell(2, column), "before") << "nothing more to take back";
}

// What an earlier show typed is never put back over what the window shows now.
TEST_P(TableSpreadsheetTest, UndoStartsAfreshEachTimeTheWindowIsShown)
{
    open();
    const int column = GetParam().textColumn;
    typeInCell(view(), {2, column}, "typed");
    typeInCell(view(), {4, column}, "other");
    // Yes is queued for the question the cancel button raises, so the window closes.
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(opened.cancel, Qt::LeftButton);
    ASSERT_FALSE(opened.window->isVisible());

    opened.window->show();
    // Lets the show finish its work before the table is changed directly.
    QCoreApplication::processEvents();
    table().setCell(2, column, "as loaded");
    view().setFocus();
    // If the history from before the cancel were kept, this undo would write back over "as loaded"
    // and row 4.
    pressKeys(view(), QKeySequence::Undo);
    EXPECT_EQ(table().cell(2, column), "as loaded");
    EXPECT_EQ(table().cell(4, column), "");
}

// Ctrl+V in an open cell editor: a block of cells goes to the grid from the edited cell, one
// cell's text into the editor; a line break the column does not take is refused.
TEST_P(TableSpreadsheetTest, PasteInAnOpenEditorFillsTheGridOrTheCell)
{
    open();
    const int column = GetParam().textColumn;
    // The first character typed into the view opens a cell editor; the rest goes to that editor.
    // It returns null if no editor opened, which the callers' ASSERTs catch.
    const auto startTyping = [&](int row, const QString& text) {
        view().setFocus();
        view().setCurrentCell({row, column});
        QTest::keyClicks(&view(), text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(view().indexWidget(view().currentIndex()));
        if (editor)
            QTest::keyClicks(editor, text.mid(1));
        return editor;
    };
    const auto paste = [](QLineEdit* editor, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        // Deletes an editor the paste closed, so that indexWidget reports null afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    QLineEdit* editor = startTyping(2, "typed");
    ASSERT_NE(editor, nullptr);
    // Two lines make a block: it goes to the grid starting at the edited cell and replaces the
    // half-typed "typed".
    paste(editor, "first\r\nsecond\r\n");
    EXPECT_EQ(table().cell(2, column), "first") << "the block replaces the edited cell";
    EXPECT_EQ(table().cell(3, column), "second");
    EXPECT_EQ(view().indexWidget(view().currentIndex()), nullptr) << "the editor closed";
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    // The block is one undo step, clearing both cells at once.
    pressKeys(view(), QKeySequence::Undo);
    EXPECT_EQ(table().cell(2, column) + table().cell(3, column), "");

    editor = startTyping(4, "ab");
    ASSERT_NE(editor, nullptr);
    // A quoted spreadsheet cell holding a line break is one cell, but the text column refuses line
    // breaks. The message names row 4 and the column's title.
    paste(editor, "\"two\nlines\"");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Nothing was pasted: row 4, column \"%1\": the text holds a tab or a line "
                                               "break, which the column does not take")
                                    .arg(table().column(column).title));
    EXPECT_EQ(editor->text(), "ab") << "the editor keeps its text";
    // A single cell with its trailing CRLF goes into the editor at the cursor without the line
    // break, after "ab".
    paste(editor, "cell\r\n");
    EXPECT_EQ(editor->text(), "abcell") << "a spreadsheet's one cell, without its line break";
    pressEnterIn(editor);
    EXPECT_EQ(table().cell(4, column), "abcell");
}
TEST_P(TableSpreadsheetTest, OneValueFillsTheSelectedCells)
{
    open();
    const int column = GetParam().textColumn;
    clickCell(view(), {2, column});
    // Shift+click on row 4 extends the selection from row 2 to row 4.
    QTest::mouseClick(view().viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(view(), {4, column}));
    QApplication::clipboard()->setText("same\n");
    pressKeys(view(), QKeySequence::Paste);
    // A single value repeats into each selected cell and stops there: row 5 stays empty.
    EXPECT_EQ(table().cell(2, column) + table().cell(3, column) + table().cell(4, column), "samesamesame");
    EXPECT_EQ(table().cell(5, column), "");
}

TEST_P(TableSpreadsheetTest, SelectAllAndDeleteClearsTheCells)
{
    open();
    const int column = GetParam().textColumn;
    table().setCell(1, column, "one");
    // Filling the last row checks that Select All reaches the end of the table.
    table().setCell(table().rowCount(), column, "last");
    view().setFocus();
    pressKeys(view(), QKeySequence::SelectAll);
    QTest::keyClick(&view(), Qt::Key_Delete);
    EXPECT_EQ(table().cell(1, column), "");
    EXPECT_EQ(table().cell(table().rowCount(), column), "");
    // Undo is reached here through the context menu rather than the shortcut.
    chooseFromMenu(view(), "Undo");
    EXPECT_EQ(table().cell(table().rowCount(), column), "last");
}

TEST_P(TableSpreadsheetTest, FindMovesToTheCellAndF3ToTheNext)
{
    open();
    const int column = GetParam().textColumn;
    table().setCell(3, column, "Supply PUMP");
    table().setCell(7, column, "pump 2");
    view().setFocus();
    // Queued before Find, since the prompt is modal.
    answerTextPrompt("pump");
    pressKeys(view(), QKeySequence::Find);
    // The match ignores letter case: "pump" finds "Supply PUMP" on row 3.
    EXPECT_EQ(view().currentCell(), (CellPosition{3, column}));
    QTest::keyClick(&view(), Qt::Key_F3);
    EXPECT_EQ(view().currentCell(), (CellPosition{7, column}));
    EXPECT_TRUE(boxes.shown.empty());
    QTest::keyClick(&view(), Qt::Key_F3);
    // Past the last match, the search goes on from the top and says so in a message.
    EXPECT_EQ(view().currentCell(), (CellPosition{3, column})) << "wraps to the top";
    EXPECT_EQ(boxes.lastText(), "The search went past the end of the table and went on from row 1.");

    boxes.shown.clear();
    answerTextPrompt("valve");
    pressKeys(view(), QKeySequence::Find);
    // A text not in the table only brings a message; the current cell stays where it was.
    EXPECT_EQ(boxes.lastText(), "\"valve\" is not in the table.");
    EXPECT_EQ(view().currentCell(), (CellPosition{3, column}));
}

// One instance per rule-table case, named after it by caseName.
INSTANTIATE_TEST_SUITE_P(EveryRuleTable, TableSpreadsheetTest, ::testing::ValuesIn(tableWindowCases()), caseName);

// The tables whose windows exchange CSV files from the table's context menu.
struct TableExchangeTest : TableWindowTest {};

TEST_P(TableExchangeTest, ExportThenImportRestoresTheTableAndAFaultyFileChangesNothing)
{
    // writeFullProject gives the tables rows, so export and import have real data to carry.
    writeFullProject(dir.path());
    open();
    const QStringList loaded = tableContents(table());
    ASSERT_GE(lastUsedRow(table()), 2);
    // Both names end in a file at the chosen path, while the name proposed to the chooser always
    // ends in .csv.
    for (const char* name : {"exported.csv", "exported.xlsx"}) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(name);
        files.answerNext(file);
        // Entry 2811 of the context's texts is the export entry of the menu; 2812 is the import
        // entry.
        chooseFromMenu(view(), context.text(2811));
        ASSERT_TRUE(QFile::exists(file));
        EXPECT_TRUE(files.proposed.last().endsWith(".csv"));
        EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();

        view().setFocus();
        pressKeys(view(), QKeySequence::SelectAll);
        // Emptying the table first means the import below asks no question, so no message box is
        // expected.
        QTest::keyClick(&view(), Qt::Key_Delete);
        ASSERT_NE(tableContents(table()), loaded);
        files.answerNext(file);
        chooseFromMenu(view(), context.text(2812));
        EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
        EXPECT_EQ(tableContents(table()), loaded);
    }

    // Importing over the rows the table holds asks first; No leaves them as they are.
    table().setCell(1, GetParam().textColumn, "edited");
    // Now the table holds rows, so an import must ask first. Both counts in the question are
    // lastUsedRow, because the file holds the same number of rows.
    const QStringList edited = tableContents(table());
    boxes.answerNext(MessageAnswer::No);
    files.answerNext(dir.filePath("exported.csv"));
    chooseFromMenu(view(), context.text(2812));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("The table holds %1 rows. Replace them with the %1 rows of %2?")
                                    .arg(lastUsedRow(table()))
                                    .arg(dir.filePath("exported.csv")));
    EXPECT_EQ(tableContents(table()), edited);
    boxes.shown.clear();

    // A file whose second line does not fit the table.
    QFile faulty(dir.filePath("faulty.csv"));
    ASSERT_TRUE(faulty.open(QIODevice::WriteOnly));
    faulty.write((table().column(GetParam().keyColumn).title + "\r\nvalue;extra\r\n").toUtf8());
    faulty.close();
    table().setCell(1, GetParam().textColumn, "changed before");
    const QStringList before = tableContents(table());
    files.answerNext(faulty.fileName());
    chooseFromMenu(view(), context.text(2812));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastText().contains("line 2, column ")) << boxes.lastText().toStdString();
    // The table is compared with its state just before the import, so nothing may have been
    // applied.
    EXPECT_EQ(tableContents(table()), before);
}

// A file with the titles alone empties the table only when the user agrees; an export never
// replaces the project's own file.
TEST_P(TableExchangeTest, AnImportWithoutRowsAsksFirstAndAnExportKeepsOffTheProjectFiles)
{
    writeFullProject(dir.path());
    open();
    const QStringList loaded = tableContents(table());
    ASSERT_GE(lastUsedRow(table()), 2);
    // Exports the loaded table, then keeps only its title line.
    const QString file = dir.filePath("titles.csv");
    files.answerNext(file);
    chooseFromMenu(view(), context.text(2811));
    QByteArray titles = testing::readFile(file);
    // indexOf finds the first CRLF; + 2 keeps the line break itself in the file.
    titles.truncate(titles.indexOf("\r\n") + 2);
    testing::writeFile(file, titles);

    boxes.answerNext(MessageAnswer::No);
    files.answerNext(file);
    chooseFromMenu(view(), context.text(2812));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    // Text 1306 is the question shown for a file without rows.
    EXPECT_EQ(boxes.lastText(), context.text(1306));
    EXPECT_EQ(tableContents(table()), loaded);
    boxes.answerNext(MessageAnswer::Yes);
    files.answerNext(file);
    chooseFromMenu(view(), context.text(2812));
    // Yes empties the table: no used rows remain.
    EXPECT_EQ(lastUsedRow(table()), 0);

    const QString parGen = dir.filePath("ParGen.xml");
    const QByteArray settings = testing::readFile(parGen);
    files.answerNext(parGen);
    chooseFromMenu(view(), context.text(2811));
    // An export onto the project's own ParGen.xml is refused by name, and the bytes of that file
    // stay as they were.
    EXPECT_EQ(boxes.lastText(), "The file was not written: it is the project's own file ParGen.xml\n" + parGen);
    EXPECT_EQ(testing::readFile(parGen), settings);
}

INSTANTIATE_TEST_SUITE_P(EveryRuleTable, TableExchangeTest, ::testing::ValuesIn(tableWindowCases()), caseName);

// The broker users and the bridges exchange their whole list, one line per topic, from the
// context menu of the list grid.
struct FlatListCase {
    // Names the instance, and is printed by PrintTo.
    std::string name;
    // Writes the project file from which the window loads its list.
    std::function<void(const QString& projectFolder)> writeFile;
    std::function<OpenedTableWindow(AppContext&)> open;
    // Picks the list grid, whose context menu holds the export and import entries.
    std::function<RuleTableView*(QDialog&)> list;
};

// Lets gtest print the case's name in failure messages instead of the struct's bytes.
void PrintTo(const FlatListCase& c, std::ostream* os)
{
    *os << c.name;
}

struct FlatListExchangeTest : ::testing::TestWithParam<FlatListCase> {
    // Every flat-list case uses a project of variant 9.
    FlatListExchangeTest() { openProject(context, 9, dir.path(), boxes, files); }
    // Exports the list to name and returns the file's bytes. A file that cannot be opened is
    // reported, and an empty result is returned.
    QByteArray exported(const QString& name)
    {
        files.answerNext(dir.filePath(name));
        chooseFromMenu(*list, context.text(2811));
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // Writes bytes to name, then imports that file through the list's menu.
    void import(const QString& name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        files.answerNext(file.fileName());
        chooseFromMenu(*list, context.text(2812));
    }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    FakeFileChooser files;
    AppContext context;
    OpenedTableWindow opened;
    // Stays null until the test opens its window; exported and import need it set.
    RuleTableView* list = nullptr;
};

TEST_P(FlatListExchangeTest, ImportReplacesTheListAndAFaultyFileChangesNothing)
{
    GetParam().writeFile(dir.path());
    opened = GetParam().open(context);
    list = GetParam().list(*opened.window);
    const QByteArray first = exported("first.csv");
    ASSERT_GT(first.count('\n'), 3);
    EXPECT_TRUE(files.proposed.last().endsWith(".csv"));

    // The list without its last line, after the question whether to replace the list's lines.
    QByteArray shorter = first.left(first.lastIndexOf('\n', first.size() - 2) + 1);
    boxes.answerNext(MessageAnswer::No);
    import("shorter.csv", shorter);
    // Counts the lines minus the title line. In the example above, 3 CRLFs give 2 rows, and the
    // question names 2 and 1.
    const int lines = static_cast<int>(first.count("\r\n")) - 1;
    EXPECT_EQ(boxes.lastText().toStdString(), QStringLiteral("The table holds %1 rows. Replace them with the %2 rows of %3?")
                                                  .arg(lines).arg(lines - 1).arg(dir.filePath("shorter.csv")).toStdString());
    // After No, a new export must match the first one byte for byte.
    EXPECT_EQ(exported("kept.csv"), first);
    boxes.shown.clear();
    import("shorter.csv", shorter);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(exported("again.csv"), shorter);
    boxes.shown.clear();

    import("faulty.csv", "Nothing;Known\r\nx;y\r\n");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastText().startsWith("Nothing was imported")) << boxes.lastText().toStdString();
    EXPECT_EQ(exported("unchanged.csv"), shorter);

    // OK must still close the window after the imports; if it does not, the last message is
    // printed.
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    EXPECT_FALSE(opened.window->isVisible()) << boxes.lastText().toStdString();
}

TEST_P(FlatListExchangeTest, AnImportWithoutRowsEmptiesTheListOnlyWhenTheUserAgrees)
{
    GetParam().writeFile(dir.path());
    opened = GetParam().open(context);
    list = GetParam().list(*opened.window);
    const QByteArray first = exported("first.csv");
    const QByteArray titles = first.left(first.indexOf("\r\n") + 2);
    boxes.answerNext(MessageAnswer::No);
    import("titles.csv", titles);
    // No leads to exactly one message, the question; the list stays as it was.
    EXPECT_EQ(boxes.texts(), QStringList{context.text(1306)});
    EXPECT_EQ(exported("kept.csv"), first);
    boxes.answerNext(MessageAnswer::Yes);
    import("titles.csv", titles);
    EXPECT_NE(exported("emptied.csv"), first);
}

// The lambdas cast the window to its own type to reach its list grid.
INSTANTIATE_TEST_SUITE_P(
    MasterDetailWindows, FlatListExchangeTest,
    ::testing::Values(FlatListCase{"BrokerUsers", writeBrokerUsersFile, openBroker,
                                   [](QDialog& w) { return static_cast<TFMQTT_Broker&>(w).ACG_Users; }},
                      FlatListCase{"Bridges", writeBridgesFile, openBridges,
                                   [](QDialog& w) { return static_cast<TFMQTT_Bridges&>(w).ACG_Bridges; }}),
    [](const ::testing::TestParamInfo<FlatListCase>& info) { return info.param.name; });

}  // namespace
}  // namespace lumicor

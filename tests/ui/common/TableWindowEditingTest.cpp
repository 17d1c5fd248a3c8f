/*
 * Runs the same editing checks against every rule-table window that tableWindowCases() lists, each
 * case giving the window's key, text and fault columns and its row texts. Each test opens the
 * window through the fixture, then drives the view with real clicks and keys (clickCell,
 * typeAtOnce, QTest). It checks the result in table(), view() and the window's visibility. Message
 * boxes are recorded in boxes, and boxes.answerNext queues the reply for the next one, so the
 * order of queued answers must match the order in which the window asks.
 */
#include "TableWindowCases.h"

#include <QTabWidget>

namespace lumicor {
namespace {

using namespace testing;

// Click a cell, click it again and type at once: the text lands in that cell, whatever the
// rows above hold.
TEST_P(TableWindowTest, TypingRightAfterClickingWritesIntoTheClickedCell)
{
    open();
    const int column = GetParam().textColumn;
    // Row 3 holds text so the test can show that typing into row 4 leaves the row above it alone.
    table().setCell(3, column, "Setpoint feedback");
    // The first click makes the cell current and the second click, on the current cell, opens its
    // editor; the keys typed at once must land there.
    clickCell(view(), {4, column});
    clickCell(view(), {4, column});
    typeAtOnce("Setpoint 2");
    pressEnterAtOnce();
    EXPECT_EQ(table().cell(4, column), "Setpoint 2");
    EXPECT_EQ(table().cell(3, column), "Setpoint feedback");
    // The cursor stays on row 4 after Enter here, while the next test turns the jump option on.
    EXPECT_EQ(view().currentCell().row, 4);
}

TEST_P(TableWindowTest, EnterJumpsToTheNextFieldWithTheOptionOn)
{
    // The option is set before open(), so the window is shown with it already on.
    context.state.settings.enableJumpFieldTables = true;
    open();
    const int column = GetParam().textColumn;
    const int last = table().lastVisibleColumn();
    view().setFocus();
    view().setCurrentCell({2, last});
    QTest::keyClick(&view(), Qt::Key_Return);
    // Enter on the last visible column of row 2 wraps to column 1 of the next row, {3, 1}.
    EXPECT_EQ(view().currentCell(), (CellPosition{3, 1}));
    typeInCell(view(), {5, column}, "x");
    // After "x" is stored in row 5, the cursor moves to the next field. If the text column is the
    // last visible one, it wraps to row 6; otherwise it stays on row 5.
    EXPECT_EQ(view().currentCell().row, column == last ? 6 : 5);
}

// Rows below an empty row would be lost on OK: the window says so and stays open.
TEST_P(TableWindowTest, OkRefusesToDropRowsBelowAnEmptyRow)
{
    if (GetParam().masterDetail)
        GTEST_SKIP() << "the window moves topics up past empty rows";
    open();
    const TableWindowCase& c = GetParam();
    // Rows 2 to 4 are filled and row 1 stays empty, so three filled rows sit after the empty one.
    for (int row = 2; row <= 4; ++row) {
        table().setCell(row, c.keyColumn, QStringLiteral("key%1").arg(row));
        table().setCell(row, c.textColumn, QStringLiteral("text%1").arg(row));
    }
    view().setCurrentCell({3, c.textColumn});
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.lastText(), "Row 1 is empty, so the 3 filled rows after it would not be saved. "
                                "Fill in or delete row 1.");
    EXPECT_TRUE(opened.window->isVisible());
    // The empty row becomes current so that the user can fill it or delete it.
    EXPECT_EQ(view().currentCell().row, 1);
    // No XML file in the project folder shows that OK saved nothing.
    const QStringList files = QDir(dir.path()).entryList({"*.xml"}, QDir::Files);
    EXPECT_TRUE(files.isEmpty()) << files.join(' ').toStdString();
}

// Delete Row removes the selected row, whatever empty rows lie before it.
TEST_P(TableWindowTest, DeleteRowRemovesTheSelectedRowAfterAnEmptyOne)
{
    if (GetParam().masterDetail)
        GTEST_SKIP() << "the window deletes its topics itself";
    open();
    const TableWindowCase& c = GetParam();
    for (int row = 1; row <= 5; ++row) {
        table().setCell(row, c.keyColumn, QStringLiteral("key%1").arg(row));
        table().setCell(row, c.textColumn, QStringLiteral("r%1").arg(row));
    }
    view().setCurrentCell({3, c.textColumn});
    // Insert Row at row 3 leaves row 3 empty and shifts r3 to r5 down by one, so row 4 now holds
    // r3.
    QTest::mouseClick(opened.rowButtons->Btn_InsRow, Qt::LeftButton);
    clickCell(view(), {4, c.textColumn});
    // Delete Row asks first, and Yes is queued for that question.
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(opened.rowButtons->Btn_DelRow, Qt::LeftButton);
    // With r3 gone, r4 and r5 move back into rows 4 and 5, and the empty row 3 is kept.
    EXPECT_EQ(table().cell(3, c.textColumn), "");
    EXPECT_EQ(table().cell(4, c.textColumn), "r4");
    EXPECT_EQ(table().cell(5, c.textColumn), "r5");
    EXPECT_TRUE(boxes.lastText().contains("4")) << boxes.lastText().toStdString();
}

// Esc cancels the open cell edit only; leaving with unsaved changes asks once, No stays.
TEST_P(TableWindowTest, LeavingWithUnsavedChangesAsksFirst)
{
    open();
    const int column = GetParam().textColumn;
    // With nothing changed, Cancel must not ask.
    QTest::mouseClick(opened.cancel, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << "nothing changed: Cancel just closes";
    EXPECT_FALSE(opened.window->isVisible());

    showActive(*opened.window);
    typeInCell(view(), {2, column}, "kept");
    view().setCurrentCell({3, column});
    // A key typed on the current cell opens its editor, so the first Esc goes to that editor.
    QTest::keyClicks(&view(), "a");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.window->isVisible()) << "Esc closed the cell editor only";
    EXPECT_EQ(table().cell(3, column), "");
    EXPECT_TRUE(boxes.shown.empty());

    // Row 2 now holds an unsaved "kept", so a second Esc, now on the view, asks whether to leave.
    // No keeps the window and the edit.
    boxes.answerNext(MessageAnswer::No);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(opened.window->isVisible());
    EXPECT_EQ(table().cell(2, column), "kept");

    // close() asks the same question, which is the second message so far.
    boxes.answerNext(MessageAnswer::No);
    opened.window->close();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(opened.window->isVisible());

    // Yes to Cancel's question closes the window after the third message.
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(opened.cancel, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 3u);
    EXPECT_FALSE(opened.window->isVisible());
}

// OK with a faulty cell far down the table: the message is shown, nothing is saved, and the
// faulty cell is current, on the page shown, scrolled into view and holding the focus.
TEST_P(TableWindowTest, OkWithAFaultyCellSelectsThatCell)
{
    open();
    const TableWindowCase& c = GetParam();
    // The faulty row is row 300, or the last row when the table has fewer rows.
    const int faultyRow = std::min(300, table().rowCount());
    // Every row gets valid texts first, so the one faulty cell is the only fault OK can find.
    for (int row = 1; row <= faultyRow; ++row)
        table().setRowTexts(row, c.validRow);
    table().setCell(faultyRow, c.faultColumn, c.faultText);
    // Other tables in the window get a valid first row when the case gives one, so the single
    // expected message comes from the faulty cell.
    for (RuleTableView* list : opened.window->findChildren<RuleTableView*>()) {
        if (list != &view() && !c.validOwner.isEmpty())
            list->table().setRowTexts(1, c.validOwner);
    }
    // The test starts from cell {1, 1} on the other tab page, so OK has to move both the cell and
    // the page.
    view().setCurrentCell({1, 1});
    if (auto* pages = opened.window->findChild<QTabWidget*>())
        pages->setCurrentIndex(pages->currentIndex() == 0 ? 1 : 0);
    // A list of the XML files taken before OK, used to show that OK writes no file.
    const QStringList files = QDir(dir.path()).entryList({"*.xml"}, QDir::Files);

    QTest::mouseClick(opened.ok, Qt::LeftButton);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.lastText().contains(QString::number(faultyRow))) << boxes.lastText().toStdString();
    EXPECT_TRUE(opened.window->isVisible());
    EXPECT_EQ(QDir(dir.path()).entryList({"*.xml"}, QDir::Files), files);
    EXPECT_EQ(view().currentCell(), (CellPosition{faultyRow, c.faultColumn}));
    EXPECT_TRUE(view().isVisible());
    // The centre of the current cell's rectangle lies inside the viewport, so the cell was
    // scrolled into view.
    EXPECT_TRUE(view().viewport()->rect().contains(view().visualRect(view().currentIndex()).center()));
    EXPECT_TRUE(view().hasFocus());
}

// Creates one instance of each test per case, named by caseName.
INSTANTIATE_TEST_SUITE_P(EveryRuleTable, TableWindowTest, ::testing::ValuesIn(tableWindowCases()), caseName);

}  // namespace
}  // namespace lumicor

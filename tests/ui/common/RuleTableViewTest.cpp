/*
 * Exercises RuleTableView over a RuleTable of 1024 rows and the four columns built by columns(): a
 * check box, a titled text column, a fixed list and a hidden column. Cells are addressed 1-based
 * by row and column, while model indexes are 0-based, so cell (3,1) is model index (2,0). The
 * fixture shows and activates the view so that mouse and key events reach it, and it routes
 * message boxes to FakeMessageBoxes so prompts can be read and answered. Options in
 * context.state.settings are switched on mid-test, and RuleTableActions links a RowButtonBar to
 * the view.
 */
#include "core/app/AppContext.h"
#include "support/FakeMessageBoxes.h"
#include "support/RuleTableTestHelpers.h"
#include "ui/common/RowButtonBar.h"
#include "ui/common/RuleTableActions.h"
#include "ui/common/RuleTableView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::FakeMessageBoxes;

std::vector<TableColumn> columns()
{
    std::vector<TableColumn> result(4);
    result[0].kind = ColumnKind::CheckBox;
    result[0].width = 45;
    result[1].title = QStringLiteral("Topic");
    result[1].hint = QStringLiteral("Insert the Topic");
    result[2].kind = ColumnKind::FixedList;
    result[2].choices = {QStringLiteral("Read"), QStringLiteral("Write")};
    result[3].hidden = true;
    return result;
}

struct RuleTableViewTest : ::testing::Test {
    // Members are built in declaration order, so boxes, context and table all exist before the
    // view is constructed from them.
    RuleTableViewTest() : table(columns(), 1024), view(table, context)
    {
        context.services.messageBoxes = &boxes;
        view.resize(600, 300);
        view.show();
        view.activateWindow();
        // Waits until the window is active; otherwise the clicks and keys below could arrive with
        // no focused widget.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&view));
        view.setFocus();
    }
    // Returns the first QLineEdit child, which the tests treat as the open text-cell editor; null
    // means none is open.
    QLineEdit* textEditor() { return view.findChild<QLineEdit*>(); }

    FakeMessageBoxes boxes;
    AppContext context;
    RuleTable table;
    RuleTableView view;
};

TEST_F(RuleTableViewTest, ShowsNumbersTitlesHintsAndHiddenColumns)
{
    EXPECT_EQ(view.model()->headerData(0, Qt::Vertical).toInt(), 1);
    // Row numbers are shown 1-based: model row 1023 is numbered 1024.
    EXPECT_EQ(view.model()->headerData(1023, Qt::Vertical).toInt(), 1024);
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal).toString(), "Topic");
    EXPECT_EQ(view.model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), "Insert the Topic");
    EXPECT_TRUE(view.isColumnHidden(3));
    EXPECT_EQ(view.columnWidth(0), 45);
    EXPECT_EQ(view.verticalHeader()->width(), 40);
}

TEST_F(RuleTableViewTest, ClickTogglesCheckBoxAndTypingEditsText)
{
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, testing::cellCentre(view, {2, 1}));
    EXPECT_EQ(table.cell(2, 1), "Y");
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, testing::cellCentre(view, {2, 1}));
    EXPECT_EQ(table.cell(2, 1), "N");
    // A Ctrl-click on row 3's check box selects model row 2 without toggling the box.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::ControlModifier, testing::cellCentre(view, {3, 1}));
    EXPECT_EQ(table.cell(3, 1), "") << "a Ctrl-click only selects";
    EXPECT_TRUE(view.selectionModel()->isSelected(view.tableModel()->index(2, 0)));

    testing::typeInCell(view, {3, 2}, QStringLiteral("plant/x"));
    EXPECT_EQ(table.cell(3, 2), "plant/x");

    // Cell column 3 is the FixedList column, so its editor is a non-editable combo box that offers
    // only the listed choices.
    view.setCurrentCell({3, 3});
    view.edit(view.currentIndex());
    auto* combo = view.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    EXPECT_FALSE(combo->isEditable());
    combo->setCurrentIndex(1);
    testing::pressEnterIn(combo);
    EXPECT_EQ(table.cell(3, 3), "Write");
}

// Collects the warnings Qt prints while it lives.
class QtWarnings {
public:
    // Keeps the previous handler and restores it in the destructor, so collecting lasts only as
    // long as this object.
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::collect); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    static QStringList& seen()
    {
        // Static because a Qt message handler is a plain function with no object to store into;
        // the list outlives each QtWarnings, so tests clear it first.
        static QStringList messages;
        return messages;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Only warnings that mention an editor are kept; other messages are dropped, not passed on
        // to the previous handler.
        if (type == QtWarningMsg && message.contains(QLatin1String("editor")))
            seen() << message;
    }
    QtMessageHandler previous_;
};

TEST_F(RuleTableViewTest, AChoiceThatRebuildsTheTableEndsItsEditCleanly)
{
    // A window that answers an edit by rebuilding its rows, as the modules window does when a
    // module is chosen: the view releases every editor, the committing one too.
    QObject::connect(view.tableModel(), &RuleTableModel::cellEdited, &view, [this] {
        std::vector<QStringList> rows;
        for (int row = 1; row <= table.rowCount(); ++row)
            rows.push_back(table.rowTexts(row));
        // Saves every row, grows the table by one and writes the rows back, so each committed edit
        // adds a row: 1024 becomes 1025 after the first pick and 1026 after the second.
        table.setRowCount(table.rowCount() + 1);
        for (size_t row = 0; row < rows.size(); ++row)
            table.setRowTexts(int(row) + 1, rows[row]);
    });
    QtWarnings::seen().clear();
    // Installed after the clear so that only warnings raised by the two edits below are counted.
    const QtWarnings warnings;

    // Picked from the list a click on the current cell opens.
    view.setCurrentCell({2, 3});
    // Clicking the cell that is already current opens its combo box with the list popped up.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, testing::cellCentre(view, {2, 3}));
    auto* combo = qobject_cast<QComboBox*>(view.indexWidget(view.currentIndex()));
    ASSERT_NE(combo, nullptr);
    QAbstractItemView* list = combo->view();
    ASSERT_TRUE(list->isVisible());
    list->setCurrentIndex(list->model()->index(1, 0));
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(table.cell(2, 3), "Write");
    EXPECT_EQ(table.rowCount(), 1025);

    // Taken with Enter; then the focus moves on.
    view.setCurrentCell({4, 3});
    view.edit(view.currentIndex());
    combo = qobject_cast<QComboBox*>(view.indexWidget(view.currentIndex()));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(0);
    testing::pressEnterIn(combo);
    // Moving the current cell after Enter lets the focus go on; the empty warning list then covers
    // both picks.
    view.setCurrentCell({5, 2});
    QCoreApplication::processEvents();
    EXPECT_EQ(table.cell(4, 3), "Read");
    EXPECT_EQ(table.rowCount(), 1026);
    EXPECT_TRUE(QtWarnings::seen().isEmpty()) << QtWarnings::seen().join(QLatin1Char('\n')).toStdString();
}

TEST_F(RuleTableViewTest, EnterJumpFollowsTheOption)
{
    view.setFocus();
    // Starts at the last row's column 3, the last visible column, because column 4 is hidden.
    view.setCurrentCell({1024, 3});
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentCell(), (CellPosition{1024, 3})) << "option off: Enter keeps its meaning";

    context.state.settings.enableJumpFieldTables = true;
    QTest::keyClick(&view, Qt::Key_Return);
    // With the option on, Enter from the last visible cell of the last row wraps to row 1, column
    // 1.
    EXPECT_EQ(view.currentCell(), (CellPosition{1, 1})) << "last visible column of the last row wraps";
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.currentCell(), (CellPosition{1, 2}));

    // Enter in an open editor stores the cell and moves on.
    testing::typeInCell(view, {1, 2}, QStringLiteral("ab"));
    EXPECT_EQ(table.cell(1, 2), "ab");
    // Storing the text also moved the current cell one column to the right, from 2 to 3.
    EXPECT_EQ(view.currentCell(), (CellPosition{1, 3}));
}

TEST_F(RuleTableViewTest, TitleDoubleClickAutoSizesOnlyWithTheOption)
{
    // 80 wide characters in cell column 2 (view column 1) exceed the default width, so auto-sizing
    // has to widen the column.
    table.setCell(1, 2, QString(80, QLatin1Char('W')));
    const int before = view.columnWidth(1);
    view.titleDoubleClicked(2);
    EXPECT_EQ(view.columnWidth(1), before);
    context.state.settings.doubleClickAutoSize = true;
    view.titleDoubleClicked(2);
    EXPECT_GT(view.columnWidth(1), before);
}

TEST_F(RuleTableViewTest, NumberClickSelectsTheRow)
{
    const QHeaderView* numbers = view.verticalHeader();
    // Clicks a few pixels inside model row 4; currentRow then reports 5 because it counts rows
    // 1-based.
    QTest::mouseClick(numbers->viewport(), Qt::LeftButton, {},
                      QPoint(numbers->width() / 2, numbers->sectionViewportPosition(4) + 5));
    EXPECT_TRUE(view.selectionModel()->isRowSelected(4, {}));
    EXPECT_EQ(view.currentRow(), 5);
}

TEST_F(RuleTableViewTest, DoubleClickActionReplacesTheEditor)
{
    int picked = 0;
    // An action on cell column 2 makes a double-click call it with the 1-based row instead of
    // opening an editor.
    view.setDoubleClickAction(2, [&](int row) { picked = row; });
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, testing::cellCentre(view, {4, 2}));
    EXPECT_EQ(picked, 4);
    EXPECT_EQ(textEditor(), nullptr) << "no cell editor opened";
}

TEST_F(RuleTableViewTest, RowButtonsActOnTheCurrentRowWithTheSharedRules)
{
    RowButtonBar bar;
    RuleTableActions actions(context, &bar);
    // The question builder gets the rows to delete and its text is shown before deleting; for row
    // 1 below it reads "Delete 1?".
    actions.addTable(&view, {true, [](const QString& rows) { return QStringLiteral("Delete %1?").arg(rows); }});
    table.setRowTexts(1, {"Y", "first", "Read", "h"});
    table.setRowTexts(2, {"N", "second", "Write", ""});

    view.setCurrentCell({2, 2});
    // Pasting before anything has been copied shows a message instead.
    bar.Btn_PasteRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1302));

    bar.Btn_CopyRow->click();
    // Copying puts the whole row, hidden column included, into the clipboard held by the context.
    EXPECT_EQ(context.state.rowClipboard, (QStringList{"N", "second", "Write", ""}));
    view.setCurrentCell({5, 1});
    bar.Btn_PasteRow->click();
    EXPECT_EQ(table.cell(5, 2), "second");

    view.setCurrentCell({1, 2});
    // Inserting puts a new row above the current one and moves row 1 down to row 2; the new row's
    // check box starts as Y.
    bar.Btn_InsRow->click();
    EXPECT_EQ(table.rowTexts(1), (QStringList{"Y", "", "", ""}));
    EXPECT_EQ(table.cell(2, 2), "first");

    // Answering No keeps the row; the second click, with no answer queued, deletes it.
    boxes.answerNext(MessageAnswer::No);
    bar.Btn_DelRow->click();
    EXPECT_EQ(boxes.lastText(), "Delete 1?");
    EXPECT_EQ(table.cell(2, 2), "first");
    bar.Btn_DelRow->click();
    EXPECT_EQ(table.cell(1, 2), "first");

    // After clearCopied the paste button again reports nothing copied, although the context
    // clipboard still holds the row.
    actions.clearCopied();
    bar.Btn_PasteRow->click();
    EXPECT_EQ(boxes.lastText(), context.text(1302)) << "a window's show clears its copied flags";
}

}  // namespace
}  // namespace lumicor

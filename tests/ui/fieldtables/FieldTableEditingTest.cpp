/*
 * Tests cell editing in the field-table windows, reached through the openBacnet, openModbus,
 * openHttpRest and openSetTopic helpers. The checks cover fixed-list and number cells refusing
 * values, completion of typed item starts, keys that open list cells, Length filled from the type,
 * trimming and control-character checks, header tooltips, scrolling and reopening, window sizing,
 * and the unit picker. FieldEditing gives each test a temporary project folder. useVariant must
 * run before any window is opened, because it fills the variant, folder and file paths in the
 * context every window is given. Refusals are checked through the texts recorded in boxes.
 */
#include "../common/TableWindowCases.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>

namespace lumicor {
namespace {

using namespace testing;
using B = BacnetSlaveObjects;
using M = ModbusTcpMasterRules;
using H = HttpRestRules;

// A project folder of a variant, with the context every window receives.
struct FieldEditing : ::testing::Test {
    void useVariant(int variant)
    {
        // Messages go to the fake boxes so their texts can be checked, and the project files all
        // point into the temporary folder.
        context.services.messageBoxes = &boxes;
        context.state.productVariant = variant;
        context.state.variant = variantInfo(variant);
        context.state.projectFolder = dir.path();
        context.state.files = projectFilesFor(dir.path());
    }
    // Types into the current cell of the view as a user does, then Enter.
    static void typeInto(RuleTableView& view, CellPosition cell, const QString& text)
    {
        // The view takes focus first, so the keys typed next reach it or the editor it opens.
        view.setFocus();
        view.setCurrentCell(cell);
        typeAtOnce(text);
        pressEnterAtOnce();
    }
    static QComboBox* openCombo(RuleTableView& view)
    {
        // Returns the list editor open on the current cell. Null means that no editor is open or
        // that the editor is not a combo box.
        return qobject_cast<QComboBox*>(view.indexWidget(view.currentIndex()));
    }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    AppContext context;
};

// A fixed-list cell takes only what its list holds; long number lists are number editors.
TEST_F(FieldEditing, TypedFixedListEntriesMustMatchOrAreRefused)
{
    useVariant(103);
    OpenedTableWindow opened = openModbus(context, 0);
    RuleTableView& read = *opened.view;
    RuleTable& table = read.table();

    // 1500 is refused with a message and the cell stays empty; 1499, the top of the range, is
    // stored.
    typeInto(read, {1, M::ReadPosition}, "1500");
    EXPECT_EQ(table.cell(1, M::ReadPosition), "");
    EXPECT_EQ(boxes.lastText(), "\"1500\" cannot be stored in \"Position\": enter a number from 0 to 1499.");
    typeInto(read, {1, M::ReadPosition}, "1499");
    EXPECT_EQ(table.cell(1, M::ReadPosition), "1499");

    // Start Bit is a list of 0 to 7, so 12 is refused.
    typeInto(read, {1, M::ReadBit}, "12");
    EXPECT_EQ(table.cell(1, M::ReadBit), "");
    EXPECT_EQ(boxes.lastText(), "\"12\" cannot be stored in \"Start Bit\": choose one of 0, 1, 2, 3, 4, 5, 6, 7.");

    // A case-insensitive match or a unique start is stored in the list's own spelling. For
    // example, "input" becomes "Input Status", the only item that starts with it.
    const std::vector<std::pair<QString, QString>> types = {
        {"Input Register", "Input Register"}, {"holding register", "Holding Register"}, {"input", "Input Status"}};
    for (const auto& [typed, stored] : types) {
        typeInto(read, {2, M::ReadType}, typed);
        EXPECT_EQ(table.cell(2, M::ReadType), stored);
    }
    // The message count before the next refusal, so exactly one new message can be checked.
    const qsizetype messages = boxes.shown.size();
    // "Register" starts no item. It is refused, and the cell keeps its last value, Input Status.
    typeInto(read, {2, M::ReadType}, "Register");
    EXPECT_EQ(table.cell(2, M::ReadType), "Input Status");
    ASSERT_EQ(boxes.shown.size(), static_cast<size_t>(messages + 1));
    EXPECT_EQ(boxes.lastText(), "\"Register\" cannot be stored in \"Type\": choose one of Coil Status, Input Status, "
                                "Holding Register, Input Register.");

    read.setCurrentCell({3, M::ReadPosition});
    // F2 on Position opens a line editor: a long number range is edited as a number, not a list.
    QTest::keyClick(&read, Qt::Key_F2);
    EXPECT_NE(qobject_cast<QLineEdit*>(read.indexWidget(read.currentIndex())), nullptr)
        << "Position is edited as a number";
}

// Typed right after a click on the cell, with the list closed, the start of an item shows the
// item completed and stores it.
TEST_F(FieldEditing, TypingTheStartOfAnItemCompletesIt)
{
    useVariant(9);
    OpenedTableWindow opened = openBacnet(context, 0);
    RuleTableView& read = *opened.view;
    const std::vector<std::pair<QString, QString>> cases = {
        {"Binary I", "Binary Input"}, {"acc", "Access Door"}, {"Multi State V", "Multi State Value"}};
    int row = 0;
    for (const auto& [typed, stored] : cases) {
        // Clicking another cell first makes the click on DataType a first click, so it only
        // selects and the list stays closed.
        clickCell(read, {++row, B::Mnemonic});
        clickCell(read, {row, B::DataType});
        typeAtOnce(typed);
        QComboBox* combo = openCombo(read);
        ASSERT_NE(combo, nullptr) << typed.toStdString();
        EXPECT_EQ(combo->currentText().toLower(), stored.toLower()) << "shown while typing";
        // The completed rest is selected. For example, typed "Binary I" (8 characters) leaves
        // "nput" selected in "Binary Input".
        EXPECT_EQ(combo->lineEdit()->selectedText(), stored.mid(typed.size()));
        pressEnterAtOnce();
        EXPECT_EQ(read.table().cell(row, B::DataType), stored);
    }
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
}

// Tab stores a cell and moves on without opening the next one, so what is typed there next
// completes as on a clicked cell (an open list took the first key as its choice and closed).
TEST_F(FieldEditing, TypingAfterTabCompletesToo)
{
    useVariant(9);
    FakeFileChooser files;
    context.services.fileChooser = &files;
    OpenedTableWindow opened = openSetTopic(context, 0);
    RuleTableView& publish = *opened.view;
    publish.setFocus();
    publish.setCurrentCell({2, PubTopic});
    // Topic gets "plant/temp". The two Tabs pass the column before QoS unchanged. QoS gets "2",
    // DataType gets "in", completed to "Int", and Dimension gets "4". The last Tab lands on
    // Position.
    for (const QChar key : QStringLiteral("plant/temp\t\t2\tin\t4\t")) {
        if (key == QLatin1Char('\t'))
            QTest::keyClick(keyTarget(), Qt::Key_Tab);
        else
            typeAtOnce(key);
    }
    QCoreApplication::processEvents();
    const RuleTable& table = publish.table();
    EXPECT_EQ((QStringList{table.cell(2, PubTopic), table.cell(2, PubQoS), table.cell(2, PubDataType),
                           table.cell(2, PubDimension)}),
              (QStringList{"plant/temp", "2", "Int", "4"}));
    EXPECT_EQ(publish.currentCell(), (CellPosition{2, PubPosition}));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
}

// One click on the current cell, F2, Alt+Down or typing opens a list cell's list.
TEST_F(FieldEditing, ListCellsOpenAtOnce)
{
    useVariant(9);
    OpenedTableWindow opened = openBacnet(context, 0);
    RuleTableView& read = *opened.view;

    clickCell(read, {1, B::DataType});
    // The first click makes the cell current, and the second click on the current cell opens its
    // list.
    clickCell(read, {1, B::DataType});
    QComboBox* combo = openCombo(read);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->view()->isVisible());
    // The popup is hidden and Esc closes the editor. Deleting it now keeps the next openCombo from
    // finding the old editor.
    combo->hidePopup();
    QTest::keyClick(combo, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    for (const auto& [key, modifiers] : std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>>{
             {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_Down, Qt::AltModifier}}) {
        read.setFocus();
        // Bit is a list cell in this table, opened here by F2 and then by Alt+Down.
        read.setCurrentCell({2, B::Bit});
        QTest::keyClick(&read, key, modifiers);
        combo = openCombo(read);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->view()->isVisible());
        combo->hidePopup();
        QTest::keyClick(combo, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    read.setCurrentCell({3, B::DataType});
    // Typing on a current cell that has not been opened opens the list editor with the typed start
    // completed.
    typeAtOnce("An");
    combo = openCombo(read);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "Analog Input") << "the typed start, completed";
}

// Choosing a type in the read table fills Length as the write table does.
TEST_F(FieldEditing, ChoosingAReadTypeFillsTheLength)
{
    useVariant(9);
    OpenedTableWindow opened = openBacnet(context, 0);
    RuleTableView& read = *opened.view;
    const std::vector<std::pair<QString, QString>> cases = {
        {"Binary Input", "1"}, {"Analog Input", "4"}, {"Large Analog Value", "8"}, {"Life Safety Zone", "2"}};
    int row = 1;
    for (const auto& [type, length] : cases) {
        chooseInCell(read, {row, B::DataType}, type);
        EXPECT_EQ(read.table().cell(row, B::Length), length) << type.toStdString();
        ++row;
    }
}

TEST_F(FieldEditing, HttpRestEndpointIsSavedTrimmed)
{
    useVariant(103);
    OpenedTableWindow opened = openHttpRest(context);
    RuleTableView& view = *opened.view;
    typeInCell(view, {1, H::Endpoint}, " /api/v1/energy ");
    chooseInCell(view, {1, H::Method}, "GET");
    QTest::mouseClick(opened.ok, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.lastText().toStdString();
    // The spaces typed around the endpoint are not saved.
    EXPECT_TRUE(readFile(context.state.files.httpRestServer).contains("Endpoint=\"/api/v1/energy\""));
}

// A control character pasted into a cell's editor would make a file that cannot be read back.
TEST_F(FieldEditing, PastedControlCharactersAreRefusedAtTheCell)
{
    useVariant(103);
    OpenedTableWindow opened = openHttpRest(context);
    RuleTableView& view = *opened.view;
    typeInCell(view, {1, H::Endpoint}, "/api");
    view.setCurrentCell({1, H::Endpoint});
    QTest::keyClick(&view, Qt::Key_F2);
    // The clipboard text holds U+000F between "/a" and "b". Ctrl+A selects the editor's text so
    // the paste replaces it.
    QApplication::clipboard()->setText(QStringLiteral("/a\x0f" "b"));
    QTest::keyClick(keyTarget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(keyTarget(), Qt::Key_V, Qt::ControlModifier);
    pressEnterAtOnce();
    // The refused paste leaves the cell's stored "/api".
    EXPECT_EQ(view.table().cell(1, H::Endpoint), "/api");
    EXPECT_EQ(boxes.lastText(), "The text cannot be stored in \"Endpoint\": it holds the control character U+000F, "
                                "which a project file cannot hold.");
}

TEST_F(FieldEditing, TitlesWithoutHintTextShowNoTooltip)
{
    useVariant(103);
    OpenedTableWindow write = openModbus(context, 1);
    // Header sections are zero-based, so column WriteEnable is section WriteEnable - 1.
    EXPECT_EQ(write.view->model()->headerData(M::WriteEnable - 1, Qt::Horizontal, Qt::ToolTipRole).toString(),
              "Enable or Disable the Modbus Rule");
    OpenedTableWindow read = openModbus(context, 0);  // the read table's hints are blank
    // With a blank hint the tooltip role gives no value at all, not an empty string.
    EXPECT_FALSE(read.view->model()->headerData(M::ReadIp - 1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

// A click on a partly shown cell edits that cell without scrolling the grid under the pointer;
// every show starts at row 1, column 1, scrolled home, with the window's hidden columns.
TEST_F(FieldEditing, WideTableKeepsStillUnderThePointerAndReopensHome)
{
    useVariant(103);
    OpenedTableWindow opened = openModbus(context, 1);
    RuleTableView& write = *opened.view;
    // The zero-based model column of the Mnemonic field.
    const int column = M::WriteMnemonic - 1;
    const int left = write.columnViewportPosition(column);
    // Precondition: the column runs past the viewport's right edge.
    ASSERT_GT(left + write.columnWidth(column), write.viewport()->width()) << "the column is partly shown";
    // x lies halfway between the column's left edge and the viewport's right edge, inside the
    // shown part. y is 5 pixels into model row 1, which is table row 2.
    const QPoint point((left + write.viewport()->width()) / 2, write.rowViewportPosition(1) + 5);
    QTest::mouseClick(write.viewport(), Qt::LeftButton, {}, point);
    EXPECT_EQ(write.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(write.currentCell(), (CellPosition{2, M::WriteMnemonic}));
    // The second click, on the now current cell, opens its editor.
    QTest::mouseClick(write.viewport(), Qt::LeftButton, {}, point);
    typeAtOnce("pump");
    pressEnterAtOnce();
    EXPECT_EQ(write.table().cell(2, M::WriteMnemonic), "pump");
    // The column to the left stays empty, which shows that the click hit Mnemonic.
    EXPECT_EQ(write.table().cell(2, M::WriteMnemonic - 1), "");

    // The grid is scrolled to its far right and down, and the cursor is moved far away, so the
    // reopened window's return home can be checked.
    write.horizontalScrollBar()->setValue(write.horizontalScrollBar()->maximum());
    write.verticalScrollBar()->setValue(200);
    write.setCurrentCell({230, 9});
    // "pump" is unsaved, so Cancel asks; Yes closes the window.
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(opened.cancel, Qt::LeftButton);
    ASSERT_FALSE(opened.window->isVisible());
    showActive(*opened.window);
    auto& window = static_cast<TFModbus_TCP_Master_Set_Access&>(*opened.window);
    window.pages->setCurrentIndex(1);
    // Reopened, the write table is back at {1, 1} with both scroll bars at 0.
    EXPECT_EQ(write.currentCell(), (CellPosition{1, 1}));
    EXPECT_EQ(write.horizontalScrollBar()->value(), 0);
    EXPECT_EQ(write.verticalScrollBar()->value(), 0);
    for (int c = 0; c < write.table().fieldCount(); ++c)
        EXPECT_FALSE(write.isColumnHidden(c)) << c;
    // In the read table Topic is hidden and Enable is shown, while the write table shows every
    // column.
    EXPECT_TRUE(window.ACG_Modbus_Read->isColumnHidden(M::ReadTopic - 1));
    EXPECT_FALSE(window.ACG_Modbus_Read->isColumnHidden(M::ReadEnable - 1));
}

// The windows open at their designed size, which is also their smallest; the table grows.
TEST_F(FieldEditing, TableWindowsResizeWithTheirTable)
{
    useVariant(9);
    const std::vector<std::pair<std::function<OpenedTableWindow()>, QSize>> windows = {
        {[this] { return openBacnet(context, 0); }, QSize(850, 337)},
        {[this] { return openModbus(context, 0); }, QSize(1150, 480)},
        {[this] { return openHttpRest(context); }, QSize(1150, 480)},
        {[this] { return openSetTopic(context, 0); }, QSize(1100, 337)},
    };
    for (const auto& [openWindow, size] : windows) {
        OpenedTableWindow opened = openWindow();
        QDialog& window = *opened.window;
        SCOPED_TRACE(window.objectName().toStdString());
        // Each window opens at its designed size, which is also its minimum size.
        EXPECT_EQ(window.size(), size);
        EXPECT_EQ(window.minimumSize(), size);
        const QSize table = opened.view->size();
        // The window grows by 300 by 200, and its table must grow by at least 250 by 150 of that.
        window.resize(size + QSize(300, 200));
        QCoreApplication::processEvents();
        EXPECT_GE(opened.view->width(), table.width() + 250);
        EXPECT_GE(opened.view->height(), table.height() + 150);
    }
}

// The close button takes no focus: text still in a cell editor counts as a change.
TEST_F(FieldEditing, ClosingWithACellStillBeingEditedAsksFirst)
{
    useVariant(9);
    OpenedTableWindow opened = openBacnet(context, 0);
    opened.view->setFocus();
    opened.view->setCurrentCell({1, B::Mnemonic});
    // "Hall" is still in the open editor, with no Enter pressed.
    typeAtOnce("Hall");
    boxes.answerNext(MessageAnswer::No);
    opened.window->close();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(opened.window->isVisible());
    // After No, the text from the editor is in the table.
    EXPECT_EQ(opened.view->table().cell(1, B::Mnemonic).toStdString(), "Hall");
}

// The picker's description follows the typed code; Enter on a list entry chooses it.
TEST_F(FieldEditing, UnitPickerFollowsTheTypedCodeAndTakesTheChosenEntry)
{
    useVariant(9);
    TFBACnet_Eng_Unit picker(context);
    // The picker starts at 181. Ctrl+A then typing "62" replaces that code, and the label follows
    // it.
    picker.presetCode("181");
    showActive(picker);
    picker.E_Selected_EU->setFocus();
    QTest::keyClick(picker.E_Selected_EU, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(picker.E_Selected_EU, "62");
    EXPECT_EQ(picker.Label5->text(), "-> degrees-Celsius");

    picker.CB_Select_Type->setCurrentIndex(16);  // Temperature
    picker.CB_Select_TypeSelect();
    picker.CB_Select_Unit->setFocus();
    picker.CB_Select_Unit->showPopup();
    QAbstractItemView* list = picker.CB_Select_Unit->view();
    // Enter on entry 2 of the Temperature list chooses it, giving code 181, the same unit the
    // round-trip test picks.
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(picker.selectedCode(), "181");
    EXPECT_EQ(picker.Label5->text(), "-> degrees-Kelvin-per-hour");
}

}  // namespace
}  // namespace lumicor

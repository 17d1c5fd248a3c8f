#include "TableWindowCases.h"
#include "support/FakeServices.h"
#include "support/KeyboardWalk.h"
#include "support/UiTestHelpers.h"
#include "ui/mqtt/TopicTemplateDialog.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace lumicor {
namespace {

using namespace testing;

QKeyCombination ctrlTab(bool forward)
{
    return forward ? QKeyCombination(Qt::ControlModifier, Qt::Key_Tab)
                   : QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Backtab);
}

void press(QKeyCombination keys)
{
    QTest::keyClick(QApplication::focusWidget(), keys.key(), keys.keyboardModifiers());
    QCoreApplication::processEvents();
}

// In every rule table Tab moves between cells; Ctrl+Tab and Ctrl+Shift+Tab leave the grid for the
// next and the previous control (from which Shift+Tab and Tab come back), from a cell and from a
// cell editor, whose text is kept.
TEST_P(TableWindowTest, CtrlTabLeavesTheGridTabMovesBetweenCells)
{
    open();
    const int column = GetParam().textColumn;
    view().setFocus();
    view().setCurrentCell({2, 1});
    press(QKeyCombination(Qt::Key_Tab));
    EXPECT_EQ(gridOf(QApplication::focusWidget()), &view());
    EXPECT_EQ(view().currentCell().row, 2);
    EXPECT_GT(view().currentCell().column, 1);

    for (const bool forward : {true, false}) {
        view().setFocus();
        press(ctrlTab(forward));
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, nullptr);
        EXPECT_FALSE(view().isAncestorOf(next) || next == &view()) << forward;
        if (gridOf(next))  // the users' or bridges' grid above the topics
            press(ctrlTab(!forward));
        else
            press(forward ? QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab) : QKeyCombination(Qt::Key_Tab));
        EXPECT_EQ(QApplication::focusWidget(), &view()) << "back the other way";
    }

    view().setCurrentCell({3, column});
    QTest::keyClicks(&view(), "k");
    QTest::keyClicks(QApplication::focusWidget(), "ept");
    press(ctrlTab(true));
    EXPECT_FALSE(view().isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &view());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(table().cell(3, column), "kept");
}

// Enter belongs to the grid, in a cell and in its editor: it never presses OK, which Enter
// presses everywhere else.
TEST_P(TableWindowTest, EnterInTheGridStaysThereAndPressesOkElsewhere)
{
    open();
    const int column = GetParam().textColumn;
    typeInCell(view(), {2, column}, "typed");
    view().setCurrentCell({4, column});
    press(QKeyCombination(Qt::Key_Return));
    EXPECT_TRUE(opened.window->isVisible());
    EXPECT_TRUE(QDir(dir.path()).entryList({"*.xml"}, QDir::Files).isEmpty());

    auto* ok = qobject_cast<QPushButton*>(opened.ok);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    view().setFocus();
    press(ctrlTab(true));
    press(QKeyCombination(Qt::Key_Return));  // on the row buttons: their own action, not OK
    EXPECT_TRUE(opened.window->isVisible());
}

// The pickers of the object, rule and bridge tables open from the keyboard as on a double-click:
// F2, Alt+Down and Enter on the cell.
class PickerKeys : public ::testing::TestWithParam<QKeyCombination> {
protected:
    PickerKeys()
    {
        context.services = fakes.services();
        context.state.productVariant = 9;
        context.state.variant = variantInfo(9);
        context.state.projectFolder = dir.path();
        context.state.files = projectFilesFor(dir.path());
    }

    // Presses the key on the cell; returns the window that opened over it (closed with Esc).
    QString pickerOpenedBy(RuleTableView& view, CellPosition cell)
    {
        QString opened;
        onNextModal([&opened](QWidget* modal) {
            opened = modal->objectName();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        view.setFocus();
        view.setCurrentCell(cell);
        press(GetParam());
        return opened;
    }

    QTemporaryDir dir;
    FakeServices fakes;
    AppContext context;
};

TEST_P(PickerKeys, OpenTheEngineeringUnitPicker)
{
    OpenedTableWindow bacnet = openBacnet(context, 0);
    EXPECT_EQ(pickerOpenedBy(*bacnet.view, {2, BacnetSlaveObjects::EngUnit}), "TFBACnet_Eng_Unit");
}

TEST_P(PickerKeys, OpenTheTemplateEditor)
{
    TFTopicTemplate editor(context);
    OpenedTableWindow rules = openSetTopic(context, 0);
    static_cast<TFMQTT_Set_Topic&>(*rules.window).FTopicTemplate = &editor;
    EXPECT_EQ(pickerOpenedBy(*rules.view, {1, PubTemplate}), "TFTopicTemplate");
}

TEST_P(PickerKeys, OpenTheCertificateChooser)
{
    OpenedTableWindow bridges = openBridges(context);
    auto& window = static_cast<TFMQTT_Bridges&>(*bridges.window);
    int asked = 0;
    window.OD_Certificate = [&asked](const QString&) {
        ++asked;
        return QString();
    };
    QTest::mouseClick(window.Btn_Bridge_Add, Qt::LeftButton);
    clickCell(*window.ACG_Bridges, {1, BrTLS});
    window.ACG_Bridges->setFocus();
    window.ACG_Bridges->setCurrentCell({1, BrCACert});
    press(GetParam());
    EXPECT_EQ(asked, 1);
}

INSTANTIATE_TEST_SUITE_P(F2AltDownEnter, PickerKeys,
                         ::testing::Values(QKeyCombination(Qt::Key_F2), QKeyCombination(Qt::AltModifier, Qt::Key_Down),
                                           QKeyCombination(Qt::Key_Return)),
                         [](const auto& info) { return std::to_string(info.index); });

// The list grids of the master-detail windows (users, bridges): Esc after typing into a cell
// cancels that edit only; Esc again asks before the window's changes go.
TEST(ListGridEscape, CancelsTheEditThenAsks)
{
    QTemporaryDir dir;
    FakeServices fakes;
    AppContext context;
    context.services = fakes.services();
    context.state.productVariant = 9;
    context.state.variant = variantInfo(9);
    context.state.projectFolder = dir.path();
    context.state.files = projectFilesFor(dir.path());
    for (const auto& open : {std::function<OpenedTableWindow()>([&] { return openBroker(context); }),
                             std::function<OpenedTableWindow()>([&] { return openBridges(context); })}) {
        OpenedTableWindow opened = open();
        auto* list = opened.window->findChild<RuleTableView*>(opened.window->objectName() == "TFMQTT_Broker"
                                                                  ? "ACG_Users"
                                                                  : "ACG_Bridges");
        ASSERT_NE(list, nullptr);
        // A user or bridge to edit (the anonymous user's row is not edited).
        if (auto* name = opened.window->findChild<QLineEdit*>("EUserName")) {
            name->setText("anna");
            opened.window->findChild<QLineEdit*>("EPassword")->setText("pw");
        }
        for (const char* add : {"Btn_User_Add", "Btn_Bridge_Add"}) {
            if (auto* button = opened.window->findChild<QAbstractButton*>(add))
                QTest::mouseClick(button, Qt::LeftButton);
        }
        const int row = list->table().rowCount();
        const QString before = list->table().cell(row, list->table().fieldCount());
        list->setFocus();
        list->setCurrentCell({row, list->table().fieldCount()});
        QTest::keyClicks(list, "n");
        QTest::keyClicks(QApplication::focusWidget(), "ote");
        press(QKeyCombination(Qt::Key_Escape));
        EXPECT_TRUE(opened.window->isVisible());
        EXPECT_EQ(list->table().cell(row, list->table().fieldCount()), before);
        const size_t asked = fakes.boxes.shown.size();

        typeInCell(*list, {row, list->table().fieldCount()}, "note");
        fakes.boxes.answerNext(MessageAnswer::No);
        press(QKeyCombination(Qt::Key_Escape));
        EXPECT_EQ(fakes.boxes.shown.size(), asked + 1) << opened.window->objectName().toStdString();
        EXPECT_TRUE(opened.window->isVisible());
    }
}

}  // namespace
}  // namespace lumicor

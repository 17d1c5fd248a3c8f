#include "core/app/Configurations.h"
#include "support/FakeServices.h"
#include "support/KeyboardWalk.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/fieldtables/BacnetSlaveWindow.h"
#include "ui/mqtt/SetTopicWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace lumicor::testing {
namespace {

// A window opened from the main window with the keyboard alone: Enter on its step button.
struct WalkCase {
    std::string name;
    int variant;
    const char* opener;   // the main window's button that opens it
    const char* confirm;  // the button that ends the window with its changes taken
    // Makes the window's content pass its OK (before the walk).
    std::function<void(QWidget& window)> prepare = {};
    // Enter on the confirm button ends the window (else: it did its work, which done() tells).
    std::function<bool(FakeServices& fakes)> done = {};
};

void PrintTo(const WalkCase& c, std::ostream* os)
{
    *os << c.name;
}

std::vector<WalkCase> walkCases()
{
    return {
        {"NewConfiguration", 9, "Btn_New", "Btn_OK",
         [](QWidget& window) { QTest::keyClicks(window.findChild<QLineEdit*>("E_New_Proj"), "Plant2"); }},
        {"OpenConfiguration", 9, "Btn_Open", "Btn_OK"},
        {"CommunicationSettings", 9, "Btn_Prm_Gen", "Btn_OK"},
        {"BrokerUsers", 9, "Btn_Set_MQTT_Broker", "Btn_OK"},
        {"ClientRules", 9, "Btn_MQTT_Set_Topic", "Btn_OK"},
        {"Bridges", 9, "Btn_MQTT_Set_Bridges", "Btn_OK"},
        {"BacnetObjects", 9, "Btn_BACnet_SetAccess", "Btn_OK"},
        {"Options", 9, "Btn_Opz", "Btn_OK"},
        {"About", 9, "Btn_Info", "Btn_OK"},
        {"DataMap", 9, "Btn_Data_Map", "Btn_Close"},
        {"UpdateDevice", 9, "Btn_CreateBin", "Btn_Update",
         [](QWidget& window) {
             for (int n = 1; n <= 4; ++n) {
                 auto* octet = window.findChild<QLineEdit*>(QStringLiteral("E_IP%1").arg(n));
                 octet->setText(n == 1 ? QStringLiteral("127") : n == 4 ? QStringLiteral("1") : QStringLiteral("0"));
             }
         },
         [](FakeServices& fakes) { return fakes.echo.hosts.contains(QStringLiteral("127.0.0.1")); }},
        {"ModbusRules", 103, "Btn_Modbus_Set_Access", "Btn_OK"},
        {"HttpRestRules", 103, "Btn_HTTP_REST", "Btn_OK"},
        {"ProfinetNetwork", 27, "Btn_PROFINET_Master_Access", "Btn_OK"},
    };
}

class KeyboardWalkTest : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override
    {
        window = std::make_unique<MainWindow>(program.path(), GetParam().variant, fakes.services());
        AppState& state = window->context().state;
        createConfiguration(state.projectsFolder, QStringLiteral("Plant"));
        state.openConfiguration(QStringLiteral("Plant"));
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The PROFINET step waits for the device catalogue.
        for (int waited = 0; waited < 500 && window->catalogLoader->isLoading(); ++waited)
            QTest::qWait(10);
    }

    QTemporaryDir program;
    FakeServices fakes;
    std::unique_ptr<MainWindow> window;
};

// A window walked with the keyboard: what the controls are called, read while the window exists.
struct WindowWalk {
    QStringList passed;  // "class name: accessible name", once round the window
    bool round = false;  // Tab came back to the first control
    bool reached = false;
    QStringList gridsLeftByTab;
    bool leftOpen = false;
};

// From the control that has the focus when the window opens: once round the window, then Tab
// to the confirm button and Enter on it. A window Enter leaves open is closed.
WindowWalk walkWindow(QWidget& window, const char* confirm)
{
    WindowWalk result;
    // The offscreen platform does not give the opened window the keys by itself.
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();  // what the window does once it has opened
    if (auto* button = window.findChild<QAbstractButton*>(QLatin1String(confirm))) {
        const KeyboardWalk round = walkTo();
        result.round = round.reached;
        for (QWidget* control : round.passed) {
            result.passed << QStringLiteral("%1 %2: %3")
                                 .arg(QLatin1String(control->metaObject()->className()), control->objectName(),
                                      accessibleName(control));
        }
        const KeyboardWalk walk = walkTo(button);
        result.reached = walk.reached;
        for (const KeyboardWalk* w : {&round, &walk}) {
            for (const QAbstractItemView* grid : w->gridsLeftByTab)
                result.gridsLeftByTab << grid->objectName();
        }
        if (walk.reached)
            QTest::keyClick(button, Qt::Key_Return);
    }
    result.leftOpen = window.isVisible();
    if (result.leftOpen)
        static_cast<QDialog&>(window).done(QDialog::Rejected);
    return result;
}

// Tab went round every control and reached the confirm button, each control named with words,
// no grid let a plain Tab out.
void expectWalkable(const WindowWalk& walk, const char* confirm)
{
    const std::string passed = walk.passed.join(", ").toStdString();
    EXPECT_TRUE(walk.round) << "Tab went round without coming back: " << passed;
    EXPECT_TRUE(walk.reached) << "Tab never reached " << confirm << " past " << passed;
    EXPECT_TRUE(walk.gridsLeftByTab.isEmpty()) << "Tab left " << walk.gridsLeftByTab.join(", ").toStdString();
    for (const QString& control : walk.passed) {
        const QString name = control.section(QStringLiteral(": "), 1);
        EXPECT_TRUE(std::any_of(name.begin(), name.end(), [](QChar ch) { return ch.isLetterOrNumber(); }))
            << control.toStdString();
    }
}

// Every window: from the control that has the focus when it opens, Tab (and Ctrl+Tab out of each
// grid, where Tab moves between cells) goes round every control and back, every control has a
// name a screen reader can say, Tab reaches the button that confirms the window and Enter on it
// confirms the window.
TEST_P(KeyboardWalkTest, TabReachesTheConfirmButtonThroughNamedControlsAndEnterPressesIt)
{
    const WalkCase& c = GetParam();
    auto* opener = window->findChild<QAbstractButton*>(QLatin1String(c.opener));
    ASSERT_NE(opener, nullptr);
    std::optional<WindowWalk> walk;
    onNextModal([&](QWidget* modal) {
        if (c.prepare)
            c.prepare(*modal);
        walk = walkWindow(*modal, c.confirm);
    });
    opener->setFocus();
    QTest::keyClick(opener, Qt::Key_Return);

    ASSERT_TRUE(walk) << "Enter on the step button opened no window";
    expectWalkable(*walk, c.confirm);
    if (c.done)
        EXPECT_TRUE(c.done(fakes));
    else
        EXPECT_FALSE(walk->leftOpen) << "Enter on " << c.confirm << " left the window open: "
                                     << fakes.boxes.lastText().toStdString();
}

// The pickers of the tables, opened with Enter or F2 on their cell: walked the same way, and
// Enter on OK puts the choice into the cell.
TEST(KeyboardWalkOfPickers, TheUnitPickerAndTheTemplateEditor)
{
    QTemporaryDir program;
    FakeServices fakes;
    MainWindow window(program.path(), 9, fakes.services());
    AppState& state = window.context().state;
    createConfiguration(state.projectsFolder, QStringLiteral("Plant"));
    state.openConfiguration(QStringLiteral("Plant"));
    const struct {
        QDialog* tableWindow;
        const char* grid;
        int column;
        Qt::Key key;
        const char* typed;  // into the picker's first field
    } pickers[] = {
        {window.FBACnetSlaveSetAccess.get(), "ACG_BACnet_in_Read", BacnetSlaveObjects::EngUnit, Qt::Key_Return, "62"},
        {window.FMQTT_Set_Topic.get(), "ACG_Pub", PubTemplate, Qt::Key_F2, "$VALUE$"},
    };
    for (const auto& picker : pickers) {
        std::optional<WindowWalk> walk;
        onNextModal([&](QWidget* tableWindow) {
            QApplication::setActiveWindow(tableWindow);
            auto* grid = tableWindow->findChild<RuleTableView*>(QLatin1String(picker.grid));
            onNextModal([&](QWidget* modal) {
                QApplication::setActiveWindow(modal);
                QTest::keyClicks(QApplication::focusWidget(), QLatin1String(picker.typed));
                walk = walkWindow(*modal, "Btn_OK");
            });
            grid->setFocus();
            grid->setCurrentCell({1, picker.column});
            QTest::keyClick(grid, picker.key);
            EXPECT_EQ(grid->table().cell(1, picker.column), QLatin1String(picker.typed));
            static_cast<QDialog*>(tableWindow)->done(QDialog::Rejected);
        });
        picker.tableWindow->exec();
        ASSERT_TRUE(walk) << picker.grid;
        expectWalkable(*walk, "Btn_OK");
        EXPECT_FALSE(walk->leftOpen);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeyboardWalkTest, ::testing::ValuesIn(walkCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumicor::testing

#include "core/app/Configurations.h"
#include "support/FakeServices.h"
#include "support/KeyboardWalk.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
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

// Every window: from the control that has the focus when it opens, Tab (and Ctrl+Tab out of each
// grid, where Tab moves between cells) goes round every control and back, every control has a
// name a screen reader can say, Tab reaches the button that confirms the window and Enter on it
// confirms the window.
TEST_P(KeyboardWalkTest, TabReachesTheConfirmButtonThroughNamedControlsAndEnterPressesIt)
{
    const WalkCase& c = GetParam();
    auto* opener = window->findChild<QAbstractButton*>(QLatin1String(c.opener));
    ASSERT_NE(opener, nullptr);
    bool opened = false;
    KeyboardWalk walk;
    QStringList passed;  // "class name: accessible name", read while the window exists
    bool leftOpen = false;
    bool roundTheWindow = false;
    onNextModal([&](QWidget* modal) {
        opened = true;
        // The offscreen platform does not give the opened window the keys by itself.
        QApplication::setActiveWindow(modal);
        QCoreApplication::processEvents();  // what the window does once it has opened
        if (c.prepare)
            c.prepare(*modal);
        if (auto* confirm = modal->findChild<QAbstractButton*>(QLatin1String(c.confirm))) {
            const KeyboardWalk round = walkTo();
            roundTheWindow = round.reached;
            for (QWidget* control : round.passed) {
                passed << QStringLiteral("%1 %2: %3")
                              .arg(QLatin1String(control->metaObject()->className()), control->objectName(),
                                   accessibleName(control));
            }
            walk = walkTo(confirm);
            if (walk.reached)
                QTest::keyClick(confirm, Qt::Key_Return);
        }
        leftOpen = modal->isVisible();
        if (leftOpen)
            static_cast<QDialog*>(modal)->done(QDialog::Rejected);
    });
    opener->setFocus();
    QTest::keyClick(opener, Qt::Key_Return);

    ASSERT_TRUE(opened) << "Enter on the step button opened no window";
    EXPECT_TRUE(roundTheWindow) << "Tab went round without coming back: " << passed.join(", ").toStdString();
    ASSERT_TRUE(walk.reached) << "Tab never reached " << c.confirm << " past " << passed.join(", ").toStdString();
    EXPECT_TRUE(walk.gridsLeftByTab.empty()) << "Tab left a grid in " << passed.join(", ").toStdString();
    for (const QString& control : passed) {
        const QString name = control.section(QStringLiteral(": "), 1);
        EXPECT_TRUE(std::any_of(name.begin(), name.end(), [](QChar ch) { return ch.isLetterOrNumber(); }))
            << control.toStdString();
    }
    if (c.done)
        EXPECT_TRUE(c.done(fakes));
    else
        EXPECT_FALSE(leftOpen) << "Enter on " << c.confirm << " left the window open: "
                               << fakes.boxes.lastText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeyboardWalkTest, ::testing::ValuesIn(walkCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace lumicor::testing

/*
 * Checks the main window: its layout and texts per variant, the Tab order, refusal of project
 * steps with nothing open, the new and open configuration dialogs and the settings file written on
 * close. Each window comes from start(), which hands it fake message boxes and a fake process
 * launcher, so errors are read from boxes rather than shown. Dialogs run with exec() are driven
 * through onNextModal, set up before the click that opens them. The program folder lives as long
 * as the fixture, so a later window in a test sees what an earlier one wrote.
 */
#include "support/FakeMessageBoxes.h"
#include "support/FakeOnlineServices.h"
#include "support/FakeProcessLauncher.h"
#include "support/KeyboardWalk.h"
#include "support/TestFiles.h"
#include "support/UiTestHelpers.h"
#include "ui/app/MainWindow.h"
#include "ui/app/NewProjectDialog.h"
#include "ui/app/OpenConfigurationDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    // All windows of one test share the program folder, boxes and launcher, so messages from
    // several windows pile up in boxes.shown.
    std::unique_ptr<MainWindow> start(int variant)
    {
        Services services;
        services.messageBoxes = &boxes;
        services.processLauncher = &launcher;
        return std::make_unique<MainWindow>(programFolder.path(), variant, services);
    }

    QTemporaryDir programFolder;
    testing::FakeMessageBoxes boxes;
    testing::FakeProcessLauncher launcher;
};

// isVisibleTo checks visibility up to the window, so this counts correctly on a window that was
// never shown.
int visibleStepLabels(const MainWindow& window)
{
    int count = 0;
    for (QLabel* label : window.L_Step)
        count += label->isVisibleTo(&window) ? 1 : 0;
    return count;
}

TEST_F(MainWindowTest, Variant9LayoutTitleAndSteps)
{
    auto window = start(9);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Ombrix - Configurator CF52M09 - BACnet Slave / MQTT Broker "));
    EXPECT_EQ(window->L_SW_Code->text(), QStringLiteral("CF52M09"));
    EXPECT_EQ(window->L_SW_Desc->text(), QStringLiteral("BACnet Slave / MQTT Broker - Converter"));
    EXPECT_EQ(window->size(), QSize(694, 572));
    EXPECT_EQ(visibleStepLabels(*window), 8);
    EXPECT_EQ(window->stepButton(StepButton::CreateBin)->geometry(), QRect(80, 420, 170, 36));
    EXPECT_EQ(window->stepButton(StepButton::CreateBin)->text(), QStringLiteral("Update Device UDP"));
    EXPECT_EQ(window->stepButton(StepButton::BacnetEdeFile)->pos(), QPoint(80, 376));
    EXPECT_EQ(window->stepButton(StepButton::SetMqttBroker)->pos(), QPoint(80, 200));
    EXPECT_TRUE(window->stepButton(StepButton::MqttSetBridges)->isVisibleTo(window.get()));
    EXPECT_FALSE(window->stepButton(StepButton::HttpRest)->isVisibleTo(window.get()));
    EXPECT_EQ(window->L_Ombrix->y(), 436);
    EXPECT_EQ(window->Shape1->y(), 471);
    EXPECT_EQ(window->L_Name_Conf->text(), QStringLiteral("None Configuration Opened "));
}

TEST_F(MainWindowTest, LayoutFollowsTheNumberOfSteps)
{
    // Each case is variant, top of the Update button and window height; both grow by 44 per extra
    // step (244 to 288 and 396 to 440 from variant 100 to 103), and the height stays 152 below the
    // button's top.
    const std::tuple<int, int, int> cases[] = {{100, 244, 396}, {127, 244, 396}, {103, 288, 440}, {0, 332, 484},
                                               {27, 376, 528}, {108, 420, 572}};
    for (const auto& [variant, updateTop, height] : cases) {
        auto window = start(variant);
        EXPECT_EQ(window->stepButton(StepButton::CreateBin)->y(), updateTop) << variant;
        EXPECT_EQ(window->height(), height) << variant;
    }
}

// Without a mouse: the focus starts on "New Configuration"; Tab goes through the window as it
// reads (the steps from the top, the vendor's link, then the buttons at the top) and Enter on
// the link opens the vendor's page.
TEST_F(MainWindowTest, TabFollowsTheWindowAsItReads)
{
    auto window = start(9);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_EQ(QApplication::focusWidget(), window->stepButton(StepButton::New));
    // With no target, walkTo tabs until a control repeats; reached means Tab came back to the
    // first control.
    const testing::KeyboardWalk round = testing::walkTo();
    ASSERT_TRUE(round.reached);
    std::vector<QWidget*> readingOrder = round.passed;
    std::sort(readingOrder.begin(), readingOrder.end(), [](const QWidget* a, const QWidget* b) {
        return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    // Sorted by row then column, the buttons at the top come first; rotating to start at New
    // Configuration puts them last, as Tab wrapping round does, so the cyclic order is what is
    // compared.
    std::rotate(readingOrder.begin(), std::find(readingOrder.begin(), readingOrder.end(), round.passed.front()),
                readingOrder.end());
    EXPECT_EQ(round.passed, readingOrder);
    EXPECT_EQ(round.passed.size(), 14u);  // 9 steps, the link, data map, information, options, close

    testing::FakeUrlOpener urls;
    window->context().services.urlOpener = &urls;
    // Gives the link the focus as Tab would; Enter must then open exactly one URL through the fake
    // opener, carrying the variant's code.
    window->L_Ombrix->setFocus(Qt::TabFocusReason);
    QTest::keyClick(window->L_Ombrix, Qt::Key_Return);
    ASSERT_EQ(urls.opened.size(), 1);
    EXPECT_TRUE(urls.opened.first().contains(QStringLiteral("frompg=CF52M09"))) << urls.opened.first().toStdString();
}

// Variant 28 is not in the variant table: no title, code or step labels, the Update button sits at
// 200 and the vendor link is hidden.
TEST_F(MainWindowTest, VariantOutsideTheTableShowsOnlyTheFixedSteps)
{
    auto window = start(28);
    EXPECT_TRUE(window->windowTitle().isEmpty());
    EXPECT_TRUE(window->L_SW_Code->text().isEmpty());
    EXPECT_EQ(visibleStepLabels(*window), 0);
    EXPECT_EQ(window->stepButton(StepButton::CreateBin)->y(), 200);
    EXPECT_FALSE(window->L_Ombrix->isVisibleTo(window.get()));
}

// Three clicks must give exactly three error boxes, so no step shows a second message or opens
// anything.
TEST_F(MainWindowTest, ProjectStepsAreRefusedWithoutAConfiguration)
{
    auto window = start(9);
    for (StepButton step : {StepButton::PrmGen, StepButton::SetMqttBroker, StepButton::CreateBin}) {
        QTest::mouseClick(window->stepButton(step), Qt::LeftButton);
        EXPECT_EQ(boxes.lastText(), QStringLiteral("Error! Project not Valid"));
        EXPECT_EQ(boxes.shown.back().icon, MessageIcon::Error);
    }
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(MainWindowTest, NewConfigurationDialogCreatesAndRefusesNames)
{
    auto window = start(9);
    // Made on disk directly, so the dialog must refuse this name as an existing folder.
    QDir(window->context().state.projectsFolder).mkdir(QStringLiteral("Existing"));
    TFNew_Project& dialog = *window->FNew_Project;
    dialog.show();
    EXPECT_TRUE(dialog.E_New_Proj->text().isEmpty());

    // An empty name, an existing folder and a path leaving the projects folder are each refused,
    // whether submitted with Enter or OK, and the dialog stays open with nothing opened.
    QTest::mouseClick(dialog.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error! Name Project is not valid"));
    QTest::keyClicks(dialog.E_New_Proj, QStringLiteral("Existing"));
    QTest::keyClick(dialog.E_New_Proj, Qt::Key_Return);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error! Name project is not valid because directory already exists"));
    dialog.E_New_Proj->clear();
    QTest::keyClicks(dialog.E_New_Proj, QStringLiteral("../outside"));
    QTest::mouseClick(dialog.Btn_OK, Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error! Name project is not valid"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(window->context().state.configurationOpen());

    dialog.E_New_Proj->clear();
    QTest::keyClicks(dialog.E_New_Proj, QStringLiteral("Plant 7"));
    QTest::keyClick(dialog.E_New_Proj, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    // A name with a space is accepted: the project folder gets a bin subfolder and the parameter
    // file path points inside it.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const AppState& state = window->context().state;
    EXPECT_EQ(state.projectFolder, state.projectsFolder + QStringLiteral("/Plant 7"));
    EXPECT_TRUE(QFileInfo(state.projectFolder + QStringLiteral("/bin")).isDir());
    EXPECT_EQ(state.files.parGen, state.projectFolder + QStringLiteral("/ParGen.xml"));
}

TEST_F(MainWindowTest, NewConfigurationStepUpdatesTheStatusLines)
{
    auto window = start(9);
    // Must be set before the click: the step runs the dialog with exec(), so the click returns
    // only after it closes and the timer fires inside that modal loop.
    testing::onNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFNew_Project*>(modal);
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->E_New_Proj, QStringLiteral("Line3"));
        QTest::mouseClick(dialog->Btn_OK, Qt::LeftButton);
    });
    QTest::mouseClick(window->stepButton(StepButton::New), Qt::LeftButton);
    EXPECT_EQ(window->L_Name_Conf->text(), QStringLiteral("Opened Configuration of the Converter : "));
    EXPECT_EQ(window->L_Name_Conf_L2->text(), QStringLiteral("Line3"));
}

TEST_F(MainWindowTest, OpenConfigurationPreselectsAndApplies)
{
    auto window = start(9);
    const QString projects = window->context().state.projectsFolder;
    QDir(projects).mkdir(QStringLiteral("Alpha"));
    QDir(projects).mkdir(QStringLiteral("Beta"));
    // Opened with other letter case than the folder, yet the dialog must preselect Beta.
    window->context().state.openConfiguration(QStringLiteral("BETA"));
    testing::onNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<TFOpenConf*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ListBox1->count(), 2);
        EXPECT_EQ(dialog->ListBox1->currentItem()->text(), QStringLiteral("Beta"));
        const QListWidgetItem* alpha = dialog->ListBox1->findItems(QStringLiteral("Alpha"), Qt::MatchExactly).first();
        QTest::mouseClick(dialog->ListBox1->viewport(), Qt::LeftButton, {},
                          dialog->ListBox1->visualItemRect(alpha).center());
        QTest::mouseClick(dialog->Btn_OK, Qt::LeftButton);
    });
    QTest::mouseClick(window->stepButton(StepButton::Open), Qt::LeftButton);
    EXPECT_EQ(window->context().state.projectFolder, projects + QStringLiteral("/Alpha"));
    EXPECT_EQ(window->L_Name_Conf_L2->text(), QStringLiteral("Alpha"));
}

// With no projects, OK opens nothing and the status line asks for step 1; project steps stay
// refused.
TEST_F(MainWindowTest, OpeningFromAnEmptyProjectsFolderLeavesNothingOpen)
{
    auto window = start(9);
    testing::onNextModal([](QWidget* modal) {
        QTest::mouseClick(qobject_cast<TFOpenConf*>(modal)->Btn_OK, Qt::LeftButton);
    });
    QTest::mouseClick(window->stepButton(StepButton::Open), Qt::LeftButton);
    EXPECT_FALSE(window->context().state.configurationOpen());
    EXPECT_EQ(window->L_Name_Conf_L2->text(), QStringLiteral("Use Step1 to open or create new configuration"));
    QTest::mouseClick(window->stepButton(StepButton::PrmGen), Qt::LeftButton);
    EXPECT_EQ(boxes.lastText(), QStringLiteral("Error! Project not Valid"));
}

// The scope destroys the first window before the file is read and before a second window starts on
// the same program folder.
TEST_F(MainWindowTest, ClosingWritesTheSettingsAndTheNextStartReopens)
{
    {
        auto window = start(9);
        QDir(window->context().state.projectsFolder).mkdir(QStringLiteral("Kept"));
        window->context().state.openConfiguration(QStringLiteral("Kept"));
        window->show();
        QTest::mouseClick(window->Btn_Close, Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }
    const QByteArray written = testing::readFile(programFolder.filePath(QStringLiteral("Lumicor.xml")));
    EXPECT_TRUE(written.contains("<projectname>Kept</projectname>"));
    EXPECT_TRUE(written.contains("<Double_Click_Auto_Size>0</Double_Click_Auto_Size>"));
    // A new window on the same folder reads the saved name back and shows it as open.
    auto again = start(9);
    EXPECT_EQ(again->L_Name_Conf_L2->text(), QStringLiteral("Kept"));
}

}  // namespace
}  // namespace lumicor

/*
 * Drives the main window's PROFINET master step through a catalogue load. Forty padded catalogue
 * files are written before the window is shown, so the load is still running when the step is
 * clicked. That click gets a single refusal box and the network window stays hidden. Once the load
 * ends the indicator is gone and the same click opens the network dialog as a modal. A second test
 * checks that a window built with 9 starts no load and creates no catalogue folder.
 */
#include "core/profinet/catalogue/CatalogTestFiles.h"
#include "support/FakeMessageBoxes.h"
#include "support/FakeProcessLauncher.h"
#include "support/UiTestHelpers.h"
#include "ui/app/LoadingIndicator.h"
#include "ui/app/MainWindow.h"
#include "ui/profinet/NetworkWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(ProfinetStep, RefusedWhileTheCatalogueLoadsAndOpensTheNetworkAfter)
{
    QTemporaryDir programFolder;
    testing::FakeMessageBoxes boxes;
    testing::FakeProcessLauncher launcher;
    Services services;
    services.messageBoxes = &boxes;
    services.processLauncher = &launcher;
    MainWindow window(programFolder.path(), 27, services);
    const AppState& state = window.context().state;
    // Forty files of 200 padding texts each make the load last long enough that isLoading() is
    // still true at the check right after show().
    for (int n = 0; n < 40; ++n) {
        testing::TestDevice device;
        device.paddingTexts = 200;
        testing::writeCatalogFile(state.profinetCatalogFolder, QStringLiteral("GSDML-%1.xml").arg(n), device);
    }
    QDir(state.projectsFolder).mkdir(QStringLiteral("Line1"));
    window.context().state.openConfiguration(QStringLiteral("Line1"));
    PictureButton* step = window.stepButton(StepButton::ProfinetMasterAccess);
    EXPECT_TRUE(step->isVisibleTo(&window));
    EXPECT_EQ(step->text(), "PROFINET Access");
    // With the indicator hidden here and the load running just after show(), the test expects
    // loading to begin only once the window is shown.
    EXPECT_FALSE(window.ILoadCat->isVisibleTo(&window));

    window.show();
    ASSERT_TRUE(window.catalogLoader->isLoading());
    EXPECT_TRUE(window.ILoadCat->isVisible());
    EXPECT_TRUE(window.ILoadCat->isAnimating());
    EXPECT_EQ(window.LLoadCat->text(), "Loading Catalog...");
    // A click during the load is answered with one message box and does not open the network
    // window.
    step->click();
    EXPECT_EQ(boxes.texts(), QStringList{"The PROFINET catalogue is still loading. Please try again in a moment."});
    EXPECT_FALSE(window.FPROFINET_Network_Access->isVisible());

    // Polls the event loop for up to 30 seconds until the background load reports done. After
    // that, the indicator, its label and its animation must all be off.
    QTRY_VERIFY_WITH_TIMEOUT(!window.catalogLoader->isLoading(), 30000);
    EXPECT_FALSE(window.ILoadCat->isVisible());
    EXPECT_FALSE(window.LLoadCat->isVisible());
    EXPECT_FALSE(window.ILoadCat->isAnimating());
    EXPECT_EQ(window.Cat_Root.MainFamily_List.size(), 1u);
    QString opened;
    // The hook is handed the next modal widget, records its class name and rejects it, so that
    // click() returns instead of waiting in the modal loop.
    testing::onNextModal([&opened](QWidget* modal) {
        opened = QLatin1String(modal->metaObject()->className());
        qobject_cast<QDialog*>(modal)->reject();
    });
    step->click();
    EXPECT_EQ(opened, "lumicor::TFPROFINET_Network_Access");
    // Still one box: the second click, made after the load, showed no message.
    EXPECT_EQ(boxes.shown.size(), 1u);
}

TEST(ProfinetStep, VariantsWithoutACatalogueFolderLoadNothing)
{
    QTemporaryDir programFolder;
    testing::FakeMessageBoxes boxes;
    Services services;
    services.messageBoxes = &boxes;
    MainWindow window(programFolder.path(), 9, services);
    window.show();
    // No load is started, and the default catalogue folder under the program folder is not created
    // either.
    EXPECT_FALSE(window.catalogLoader->isLoading());
    EXPECT_FALSE(window.ILoadCat->isVisible());
    EXPECT_FALSE(QDir(programFolder.path() + "/PROFINET_Catalog").exists());
}

}  // namespace
}  // namespace lumicor

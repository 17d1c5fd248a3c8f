/*
 * Checks that step two (PrmGen) of the main window opens the window held in FParGen as a modal.
 * Because the hook cancels it untouched, no box appears and no settings file is written.
 */
#include "ui/app/MainWindow.h"
#include "ui/settings/ParGenWindow.h"

#include "support/FakeMessageBoxes.h"
#include "support/UiTestHelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

TEST(ParGenStep, StepTwoOpensTheSettingsWindowModally)
{
    QTemporaryDir program;
    testing::FakeMessageBoxes boxes;
    Services services;
    services.messageBoxes = &boxes;
    MainWindow main(program.path(), 9, services);
    AppState& state = main.context().state;
    state.openConfiguration(QStringLiteral("Plant"));
    QDir().mkpath(state.projectFolder);

    QWidget* opened = nullptr;
    testing::onNextModal([&](QWidget* modal) {
        opened = modal;
        // Cancel is clicked from inside the hook so the modal loop ends and Btn_Click returns.
        static_cast<TFParGen*>(modal)->Btn_Cancel->click();
    });
    main.Btn_Click(main.stepButton(StepButton::PrmGen));
    EXPECT_EQ(opened, main.FParGen.get());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(QFile::exists(state.files.parGen));
}

}  // namespace
}  // namespace lumicor

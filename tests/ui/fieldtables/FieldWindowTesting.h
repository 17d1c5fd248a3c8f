#pragma once

#include "core/app/AppContext.h"
#include "support/FakeMessageBoxes.h"
#include "support/RuleTableTestHelpers.h"
#include "support/TestFiles.h"

#include <QComboBox>
#include <QDialog>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor::testing {

// A project folder and the context a field-table window receives.
struct FieldWindowFixture : ::testing::Test {
    FieldWindowFixture()
    {
        context.services.messageBoxes = &boxes;
        context.state.projectFolder = dir.path();
        context.state.files = projectFilesFor(dir.path());
    }

    // Opens the window as the main window does (without blocking) and waits until it is active.
    static void open(QDialog& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    AppContext context;
};

}  // namespace lumicor::testing

#pragma once

#include "core/app/AppContext.h"
#include "support/FakeMessageBoxes.h"
#include "support/RuleTableTestHelpers.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor::testing {

// An open configuration in a temporary folder and a context whose dialogs are answered by a fake.
struct MqttWindowFixture : ::testing::Test {
    MqttWindowFixture()
    {
        context.services.messageBoxes = &boxes;
        context.state.productVariant = 9;
        context.state.projectFolder = project.path();
        context.state.files = projectFilesFor(project.path());
    }

    // Shows a window as the step does (without blocking) and makes it the active one.
    static void open(QWidget& window)
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QTemporaryDir project;
    FakeMessageBoxes boxes;
    AppContext context;
};

}  // namespace lumicor::testing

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

// Picks a text from a list cell's drop-down, as a user does.
inline void chooseInCell(RuleTableView& view, CellPosition cell, const QString& text)
{
    view.setFocus();
    view.setCurrentCell(cell);
    view.edit(view.currentIndex());
    // The cell's own editor: an earlier editor may still wait for its deletion.
    auto* combo = qobject_cast<QComboBox*>(view.indexWidget(view.currentIndex()));
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    combo->setCurrentIndex(index);
    pressEnterIn(combo);
}

}  // namespace lumicor::testing

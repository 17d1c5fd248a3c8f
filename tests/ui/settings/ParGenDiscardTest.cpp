/*
 * Checks the unsaved-changes question of the settings window. Cancel closes at once while nothing
 * was edited. After a typed change, Escape and Cancel each ask once: a No answer keeps the window
 * open and a Yes closes it.
 */
#include "core/app/AppContext.h"
#include "core/app/ProductVariant.h"
#include "support/FakeMessageBoxes.h"
#include "ui/settings/ParGenWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::FakeMessageBoxes;

// Leaving the settings with unsaved changes asks once; No keeps the window open.
TEST(ParGenDiscard, LeavingWithUnsavedChangesAsksFirst)
{
    QTemporaryDir dir;
    FakeMessageBoxes boxes;
    AppContext context;
    context.state.productVariant = 9;
    context.state.variant = variantInfo(9);
    context.state.projectsFolder = dir.path();
    context.state.openConfiguration(QStringLiteral("Plant"));
    QDir().mkpath(context.state.projectFolder);
    context.services.messageBoxes = &boxes;
    TFParGen window(context);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    // With no edits, Cancel closes the window and shows no box.
    QTest::mouseClick(window.Btn_Cancel, Qt::LeftButton);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(window.isVisible());

    window.show();
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("E_BACnet_IP_Slave_Device_Name"));
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, "X");
    // answerNext queues the reply for the next box, so it has to be set before the key that raises
    // that box.
    boxes.answerNext(MessageAnswer::No);
    QTest::keyClick(name, Qt::Key_Escape);
    // Escape goes through the same question as Cancel, and No leaves the window shown.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(window.isVisible());
    boxes.answerNext(MessageAnswer::Yes);
    QTest::mouseClick(window.Btn_Cancel, Qt::LeftButton);
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace lumicor

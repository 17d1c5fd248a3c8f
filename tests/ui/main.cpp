#include "ui/common/WindowAids.h"

#include <QApplication>
#include <gtest/gtest.h>

// Window tests run offscreen unless a display is asked for explicitly, with the focus ring,
// roles and names the program's windows have.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    lumicor::installWindowAids(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

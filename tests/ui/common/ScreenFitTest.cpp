#include "core/app/Configurations.h"
#include "support/FakeServices.h"
#include "ui/app/MainWindow.h"
#include "ui/common/ScreenFit.h"
#include "ui/mqtt/BrokerWindow.h"
#include "ui/settings/ParGenWindow.h"
#include "ui/update/TFSoftOptions.h"

#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Before a window is first shown its frame is not known: a title bar and thin borders are
// assumed, as the screen fitting assumes them.
const QMargins assumedFrame(4, 30, 4, 4);

// The free area of a 1920 x 1080 screen with a 40-pixel task bar, in logical pixels at a scale.
QRect freeArea(int width, int height, double scale)
{
    return {0, 0, static_cast<int>(width / scale), static_cast<int>((height - 40) / scale)};
}

class ScreenFitTest : public ::testing::Test {
protected:
    ScreenFitTest() : window(program.path(), 9, fakes.services())
    {
        createConfiguration(window.context().state.projectsFolder, QStringLiteral("Plant"));
        window.context().state.openConfiguration(QStringLiteral("Plant"));
    }

    QTemporaryDir program;
    testing::FakeServices fakes;
    MainWindow window;
};

// A window larger than the screen's free area shrinks to it (its grids and scroll areas take
// what is left) and lies wholly inside it, frame included; one that fits keeps its size.
TEST_F(ScreenFitTest, WindowsOpenWithinTheFreeArea)
{
    const struct {
        QDialog* window;
        QRect area;
        QSize size;  // after fitting
    } cases[] = {
        // Set Communication, 460 x 700: 1080 at 150 % (1280 x 693 free), 768 at 100 % (1366 x 728).
        {window.FParGen.get(), freeArea(1920, 1080, 1.5), QSize(460, 693 - 34)},
        {window.FParGen.get(), freeArea(1366, 768, 1.0), QSize(460, 728 - 34)},
        {window.FParGen.get(), freeArea(1920, 1080, 1.0), QSize(460, 700)},
        // The broker window, at least 1150 x 560: 1080 at 200 % (960 x 520 free).
        {window.FMQTT_Broker.get(), freeArea(1920, 1080, 2.0), QSize(960 - 8, 520 - 34)},
    };
    for (const auto& c : cases) {
        const QSize design = c.window->size();
        const QSize smallest = c.window->minimumSize();
        fitOnScreen(*c.window, c.area);
        EXPECT_EQ(c.window->size(), c.size) << c.window->objectName().toStdString();
        EXPECT_TRUE(c.area.contains(QRect(c.window->pos(), c.window->size().grownBy(assumedFrame))));
        c.window->setMinimumSize(smallest);
        c.window->resize(design);
    }
}

// A window is centred on the main window; a window of fixed size keeps it and is only placed.
TEST_F(ScreenFitTest, CentredOnTheMainWindowFixedSizesKept)
{
    window.move(300, 200);
    window.show();
    QDialog& options = *window.FSoftOptions;
    const QSize fixed = options.size();
    fitOnScreen(options, QRect(0, 0, 1920, 1040));
    const QRect frame(options.pos(), options.size().grownBy(assumedFrame));
    EXPECT_LE((frame.center() - window.frameGeometry().center()).manhattanLength(), 2);

    fitOnScreen(options, QRect(0, 0, 400, 300));
    EXPECT_EQ(options.size(), fixed);
    EXPECT_EQ(options.pos(), QPoint(0, 0));
}

// Every window's smallest size fits a 1366 x 768 screen at 100 % and a 1920 x 1080 screen at
// 150 % (1280 x 693 logical pixels free), frame included.
TEST(SmallestWindowSizes, FitCommonLaptopScreens)
{
    const QSize room = freeArea(1920, 1080, 1.5).size().boundedTo(freeArea(1366, 768, 1.0).size()).shrunkBy(assumedFrame);
    for (const int variant : {9, 27, 103}) {
        QTemporaryDir program;
        testing::FakeServices fakes;
        MainWindow window(program.path(), variant, fakes.services());
        for (const QDialog* dialog : window.findChildren<QDialog*>()) {
            const QSize smallest = dialog->minimumSizeHint().expandedTo(dialog->minimumSize());
            EXPECT_TRUE(smallest.width() <= room.width() && smallest.height() <= room.height())
                << dialog->objectName().toStdString() << " in variant " << variant << ": " << smallest.width() << " x "
                << smallest.height();
        }
    }
}

}  // namespace
}  // namespace lumicor

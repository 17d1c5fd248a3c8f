/*
 * Checks the visual aids for keyboard and low-vision users. The application-wide FocusRing must
 * follow the focused control and paint its colour along that control's edge. Text, ring and
 * selected-cell colours must meet the contrast ratios that contrastRatio measures. Each check
 * shows a real window and processes events before it reads geometry or grabs pixels, so that what
 * is checked is what was actually laid out and painted.
 */
#include "core/app/AppContext.h"
#include "support/Contrast.h"
#include "support/RuleTableTestHelpers.h"
#include "ui/common/Colours.h"
#include "ui/common/FocusRing.h"
#include "ui/common/PictureButton.h"
#include "ui/common/TitlePanel.h"

#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

using testing::contrastRatio;

FocusRing& focusRing()
{
    // The ring is found by type among the application's children rather than inside any one
    // window.
    auto* ring = qApp->findChild<FocusRing*>();
    EXPECT_NE(ring, nullptr) << "the window tests run with the program's window aids";
    return *ring;
}

// The control with the keyboard focus carries a 2-pixel ring in the ring's colour all along its
// edge (on a tab strip: along its current tab), whatever the control draws itself.
TEST(FocusRing, MarksTheControlWithTheFocus)
{
    QDialog window;
    window.setPalette(QPalette(colours::background));
    auto* field = new QLineEdit(&window);
    auto* button = PictureButton::named("Btn_Add", "new", &window);
    button->setText("Add");
    auto* pages = new QTabWidget(&window);
    pages->addTab(new QWidget, "One");
    pages->addTab(new QWidget, "Two");
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* control : std::initializer_list<QWidget*>{field, button, pages})
        layout->addWidget(control);
    window.show();
    // Making the window active lets the setFocus calls below give real keyboard focus, which the
    // ring follows.
    QApplication::setActiveWindow(&window);
    QTabBar* tabs = pages->findChild<QTabBar*>();

    for (QWidget* control : std::initializer_list<QWidget*>{field, button, tabs}) {
        control->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(focusRing().target(), control);
        // On a tab strip the ring marks only the current tab, so the expected rectangle is that
        // tab's; other controls are marked along their whole rect.
        const QRect marked = control == tabs ? tabs->tabRect(tabs->currentIndex()) : control->rect();
        EXPECT_EQ(focusRing().ring()->geometry(), marked);
        // The rendered control is grabbed so that painted pixels are checked, not only the ring's
        // geometry above.
        const QImage shown = control->grab().toImage();
        // Samples each of the Width pixels inward from the four edge midpoints; with a 2-pixel
        // ring that is 8 pixels per control, and each must be exactly the ring colour.
        for (int inset = 0; inset < FocusRing::Width; ++inset) {
            for (const QPoint edge : {QPoint(marked.center().x(), marked.top() + inset),
                                      QPoint(marked.left() + inset, marked.center().y()),
                                      QPoint(marked.right() - inset, marked.center().y()),
                                      QPoint(marked.center().x(), marked.bottom() - inset)}) {
                EXPECT_EQ(QColor(shown.pixel(edge)), colours::focusRing)
                    << control->metaObject()->className() << " at " << edge.x() << "," << edge.y();
            }
        }
    }
    // Changing the tab while focus stays on the strip must move the ring to the new tab.
    tabs->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(focusRing().ring()->geometry(), tabs->tabRect(1)) << "the ring follows the current tab";
}

// WCAG contrast of what the windows show: small text at least 4.5:1, the focus ring 3:1.
TEST(Contrast, SmallTextAndFocusMarksAreReadable)
{
    TitlePanel panel;
    const QColor paper = panel.palette().color(QPalette::Window);
    // Both labels are measured against the panel's Window colour, the surface they are drawn on.
    for (const QLabel* label : {panel.L_SW_Code, panel.L_SW_Desc})
        EXPECT_GE(contrastRatio(label->palette().color(QPalette::WindowText), paper), 4.5) << label->objectName().toStdString();

    // The ring must stand out against both the program's background and plain white.
    for (const QColor& next : {colours::background, QColor(Qt::white)})
        EXPECT_GE(contrastRatio(colours::focusRing, next), 3.0) << next.name().toStdString();
}

// A selected cell: white text on a blue the grid really paints, at least 4.5:1.
TEST(Contrast, SelectedCellsAreReadable)
{
    AppContext context;
    TableColumn column;
    column.width = 120;
    // One column and 3 rows; cell (2,1) is the one selected below.
    RuleTable table({column}, 3);
    table.setCell(2, 1, "selected");
    QDialog window;
    auto* view = new RuleTableView(table, context, &window);
    view->resize(300, 200);
    window.resize(320, 220);
    window.show();
    QApplication::setActiveWindow(&window);
    view->setFocus();
    // ClearAndSelect on the current index leaves just that cell highlighted.
    view->setCurrentCell({2, 1});
    view->selectionModel()->select(view->currentIndex(), QItemSelectionModel::ClearAndSelect);
    QCoreApplication::processEvents();

    const QColor text = view->palette().color(QPalette::HighlightedText);
    EXPECT_GE(contrastRatio(text, view->palette().color(QPalette::Highlight)), 4.5);
    const QRect cell = view->visualRect(view->currentIndex());
    // A pixel a few points inside the cell's top-left corner gives the fill colour actually
    // painted, which can differ from the palette's Highlight, so the text colour must reach 4.5:1
    // against both.
    const QColor painted = view->viewport()->grab().toImage().pixel(cell.left() + 3, cell.top() + 2);
    EXPECT_GE(contrastRatio(text, painted), 4.5) << "as painted: " << painted.name().toStdString();
}

}  // namespace
}  // namespace lumicor

#include "ui/common/WindowAids.h"

#include "ui/common/AccessibleNames.h"
#include "ui/common/AccessibleRoles.h"
#include "ui/common/Colours.h"
#include "ui/common/FocusRing.h"
#include "ui/common/ScreenFit.h"

#include <QEvent>
#include <functional>

namespace lumicor {
namespace {

// Runs an action on every window that opens (shown by the program, not restored by the system).
class WindowOpening : public QObject {
public:
    WindowOpening(QObject* parent, std::function<void(QWidget&)> action) : QObject(parent), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            const Qt::WindowType type = widget->windowType();
            if (widget->isWindow() && (type == Qt::Window || type == Qt::Dialog))
                action_(*widget);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(QWidget&)> action_;
};

}  // namespace

void installWindowAids(QApplication& application)
{
    installAccessibleRoles();
    new FocusRing(&application);
    // Named once the window has shown its texts: many set them as they open.
    application.installEventFilter(new WindowOpening(&application, [](QWidget& window) {
        QMetaObject::invokeMethod(&window, [&window] { nameControls(window); }, Qt::QueuedConnection);
    }));
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Highlight, colours::selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
}

void fitWindowsOnScreen(QApplication& application)
{
    application.installEventFilter(
        new WindowOpening(&application, [](QWidget& window) { fitOnScreen(window); }));
}

}  // namespace lumicor

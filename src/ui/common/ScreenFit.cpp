/*
 * Sizes and places a top-level window inside a screen's free area, counting the window-system
 * frame. frameOf measures that frame, and shrunk limits each dimension only when the window can be
 * resized in it. fitOnScreen lowers the minimum size when needed and resizes. It then centres the
 * framed rectangle on a visible parent window, or else on the area, and clamps it inside the area.
 * The one-argument form takes the area from the parent's screen, or from the window's own.
 */
#include "ui/common/ScreenFit.h"

#include <QScreen>
#include <algorithm>

namespace lumicor {
namespace {

// The frame the window system adds around the window; before the first show it is not known
// yet, and a title bar and thin borders are assumed.
QMargins frameOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    if (frame != client)
        return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                frame.bottom() - client.bottom()};
    // Before the first show frameGeometry equals geometry, so the measured frame would be empty;
    // these margins stand in for it.
    return {4, 30, 4, 4};
}

int shrunk(int size, int minimum, int maximum, int room)
{
    // With min < max, a width of 1200 and room of 1000 gives 1000; a fixed width (min == max)
    // stays 1200. Room is raised to at least 1, so a tiny area still leaves a 1-pixel size rather
    // than zero or less.
    return minimum < maximum ? std::min(size, std::max(room, 1)) : size;
}

}  // namespace

void fitOnScreen(QWidget& window, const QRect& area)
{
    const QMargins frame = frameOf(window);
    const QSize room = area.size().shrunkBy(frame);
    const QSize size(shrunk(window.width(), window.minimumWidth(), window.maximumWidth(), room.width()),
                     shrunk(window.height(), window.minimumHeight(), window.maximumHeight(), room.height()));
    if (size != window.size()) {
        // The minimum is lowered before resize because resize cannot go below minimumSize;
        // boundedTo keeps the smaller value in each dimension.
        window.setMinimumSize(window.minimumSize().boundedTo(size));
        window.resize(size);
    }
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    // The rectangle includes the frame, because move() places a window by its frame's top left.
    QRect placed(QPoint(), window.size().grownBy(frame));
    placed.moveCenter(parent && parent->isVisible() ? parent->frameGeometry().center() : area.center());
    // The upper bound never drops below area.left, so a framed window wider than the area is
    // pinned to the area's left edge. QRect::right is left + width - 1, hence the + 1. Example:
    // area 0..1919 and width 600 clamp a left of 1500 to 1320.
    const int left = std::clamp(placed.left(), area.left(), std::max(area.left(), area.right() + 1 - placed.width()));
    const int top = std::clamp(placed.top(), area.top(), std::max(area.top(), area.bottom() + 1 - placed.height()));
    window.move(left, top);
}

void fitOnScreen(QWidget& window)
{
    const QWidget* parent = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (const QScreen* screen = parent ? parent->screen() : window.screen())
        fitOnScreen(window, screen->availableGeometry());
}

}  // namespace lumicor

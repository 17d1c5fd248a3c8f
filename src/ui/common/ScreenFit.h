#pragma once

#include <QRect>
#include <QWidget>

namespace lumicor {

// Opens a window within the free area of its screen, frame included: a window that can shrink
// and is larger than the area is made to fit it (its smallest size lowered if need be; its
// grids and scroll areas take what is left), then it is centred on its parent (on the area
// when it has none) and kept inside the area. A window of fixed size is only placed.
void fitOnScreen(QWidget& window, const QRect& area);
// The same on the free area of the screen its parent (or the window itself) is on.
void fitOnScreen(QWidget& window);

}  // namespace lumicor

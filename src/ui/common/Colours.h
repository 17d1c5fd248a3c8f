#pragma once

#include <QColor>

namespace lumicor::colours {

// The configurator's paper-white background (main window, title panels, settings).
inline const QColor background{248, 247, 237};
// Small grey text on the background (the title panels' code and description): 5.8:1, over the
// 4.5:1 small text needs.
inline const QColor subtitle{96, 96, 96};
// Selected cells and items, under white text: 5.2:1.
inline const QColor selection{30, 110, 190};
// The mark around the control with the keyboard focus: over 4.8:1 against the background and
// white fields, where 3:1 is needed.
inline const QColor focusRing{30, 110, 190};

}  // namespace lumicor::colours

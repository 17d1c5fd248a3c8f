#pragma once

#include <QApplication>

namespace lumicor {

// What every window of the application gets, set up once at start: a ring that marks the control
// with the keyboard focus (FocusRing), the roles screen readers need (installAccessibleRoles),
// names for the controls, given each time a window opens (nameControls), and a selection colour
// that white text reads well on (colours::selection).
void installWindowAids(QApplication& application);

// Each window opens within the free area of its screen, centred on its parent (fitOnScreen).
// The program does so; window tests keep the windows' design sizes on the small offscreen screen.
void fitWindowsOnScreen(QApplication& application);

}  // namespace lumicor

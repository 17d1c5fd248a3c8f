#pragma once

namespace lumicor {

// What screen readers are told that Qt cannot tell from a widget's class: a top-level window
// that is not a dialog (the main window) is a window, not a filler; a section header
// (CollapsibleSection) is a button that expands and collapses, not a check box; a LinkLabel is
// a link that can be followed. Installed once for the application.
void installAccessibleRoles();

}  // namespace lumicor

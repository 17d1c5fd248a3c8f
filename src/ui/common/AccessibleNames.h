#pragma once

#include <QWidget>

namespace lumicor {

// Names for screen readers: every control of the window that takes the focus and would be
// read without a name, or by a meaningless one ("..."), gets one from the texts the window
// shows, in this order: the label tied to it (QLabel::setBuddy), the caption of its page (a
// grid on a page), the captions of a tab strip's tabs, its hint, the window's title. Its hint
// is what Qt gives as its description. Names the window sets itself are kept; the ones given
// here follow the texts each time (when a window opens and after a language change).
void nameControls(QWidget& window);

}  // namespace lumicor

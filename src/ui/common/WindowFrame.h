#pragma once

#include <QDialog>
#include <QLayout>

namespace lumicor {

// The frame every resizable window shares: the title panel on top, the body taking whatever the
// window grows by, then the row of buttons (when the body does not hold them), with the
// window's side margins.
void layOutWindowFrame(QDialog& window, QWidget* titlePanel, QLayout* body, QLayout* bottom = nullptr);

}  // namespace lumicor

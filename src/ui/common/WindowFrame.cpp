/*
 * Stacks the title panel, the body and an optional bottom row in one vertical layout owned by the
 * window.
 */
#include "ui/common/WindowFrame.h"

#include <QVBoxLayout>

namespace lumicor {

void layOutWindowFrame(QDialog& window, QWidget* titlePanel, QLayout* body, QLayout* bottom)
{
    constexpr int sideMargin = 8;
    auto* layout = new QVBoxLayout(&window);
    // No top or side margins, so the title panel reaches the window's edges; the side margins are
    // set on the body and bottom instead.
    layout->setContentsMargins(0, 0, 0, sideMargin);
    layout->addWidget(titlePanel);
    body->setContentsMargins(sideMargin, 0, sideMargin, 0);
    layout->addLayout(body, 1);
    if (bottom) {
        bottom->setContentsMargins(sideMargin, 0, sideMargin, 0);
        layout->addLayout(bottom);
    }
}

}  // namespace lumicor

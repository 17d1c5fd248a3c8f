/*
 * Puts four named picture buttons of 120 by 32 pixels side by side, with no margins and a 6-pixel
 * gap. It also gives them captions and tooltips from two runs of consecutive catalogue entries.
 */
#include "ui/common/RowButtonBar.h"

#include <QHBoxLayout>

namespace lumicor {
namespace {

PictureButton* makeButton(QWidget* parent, const char* name, const char* glyph)
{
    PictureButton* button = PictureButton::named(name, glyph, parent);
    button->setFixedSize(120, 32);
    return button;
}

}  // namespace

RowButtonBar::RowButtonBar(QWidget* parent)
    : QWidget(parent),
      Btn_DelRow(makeButton(this, "Btn_DelRow", "close")),
      Btn_InsRow(makeButton(this, "Btn_InsRow", "new")),
      Btn_CopyRow(makeButton(this, "Btn_CopyRow", "table")),
      Btn_PasteRow(makeButton(this, "Btn_PasteRow", "export"))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    for (PictureButton* button : {Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow})
        layout->addWidget(button);
    // The trailing stretch keeps the buttons at the left edge when the bar is wider than they are.
    layout->addStretch();
}

void RowButtonBar::setTexts(const Catalogue& catalogue, int firstCaption, int firstHint)
{
    const std::array<PictureButton*, 4> buttons = {Btn_DelRow, Btn_InsRow, Btn_CopyRow, Btn_PasteRow};
    // With firstCaption 500, the captions are entries 500 to 503 for Delete, Insert, Copy and
    // Paste; the hints follow the same pattern from firstHint.
    for (int i = 0; i < 4; ++i) {
        buttons[static_cast<size_t>(i)]->setText(catalogue.text(firstCaption + i));
        buttons[static_cast<size_t>(i)]->setToolTip(catalogue.text(firstHint + i));
    }
}

}  // namespace lumicor

/*
 * Builds the title strip: a 24-pixel code label above a bold description label, on a background
 * filled with the application's colours.
 */
#include "ui/common/TitlePanel.h"

#include "ui/common/Colours.h"

#include <QVBoxLayout>

namespace lumicor {

TitlePanel::TitlePanel(QWidget* parent)
    : QWidget(parent), L_SW_Code(new QLabel(this)), L_SW_Desc(new QLabel(this))
{
    L_SW_Code->setObjectName(QStringLiteral("L_SW_Code"));
    L_SW_Desc->setObjectName(QStringLiteral("L_SW_Desc"));
    QFont codeFont = L_SW_Code->font();
    codeFont.setPixelSize(24);
    L_SW_Code->setFont(codeFont);
    QFont descFont = L_SW_Desc->font();
    descFont.setBold(true);
    L_SW_Desc->setFont(descFont);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    layout->addWidget(L_SW_Code);
    layout->addWidget(L_SW_Desc);
    // Without automatic filling, the palette's Window colour would not be painted and the parent
    // would show through.
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colours::background);
    palette.setColor(QPalette::WindowText, colours::subtitle);
    setPalette(palette);
}

}  // namespace lumicor

#include "ui/common/TitlePanel.h"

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
    L_SW_Code->setStyleSheet(QStringLiteral("color: grey;"));
    QFont descFont = L_SW_Desc->font();
    descFont.setBold(true);
    L_SW_Desc->setFont(descFont);
    L_SW_Desc->setStyleSheet(QStringLiteral("color: grey;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    layout->addWidget(L_SW_Code);
    layout->addWidget(L_SW_Desc);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(248, 247, 237));
    setPalette(palette);
}

}  // namespace lumicor

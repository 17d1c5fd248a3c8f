/*
 * Builds flat tool buttons that show an SVG glyph from the program's resources, with one fixed
 * style sheet for the normal, hover and pressed states. The factory functions add an object name
 * and, for square buttons, a glyph scaled to the button's size. Key presses go to clickOnEnter
 * before the base button sees them.
 */
#include "ui/common/PictureButton.h"

#include "ui/common/KeyboardUse.h"

#include <QIcon>
#include <QKeyEvent>

namespace lumicor {

QIcon glyphIcon(const QString& glyph)
{
    // The glyph "close" gives the resource path ":/glyphs/close.svg".
    return QIcon(QStringLiteral(":/glyphs/%1.svg").arg(glyph));
}

PictureButton::PictureButton(const QString& glyph, QWidget* parent) : QToolButton(parent)
{
    setIcon(glyphIcon(glyph));
    setIconSize(QSize(22, 22));
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(QStringLiteral(
        "QToolButton { background: rgb(248,247,237); border: 1px solid rgb(210,208,196); border-radius: 3px;"
        " text-align: left; padding-left: 6px; }"
        "QToolButton:hover { background: rgb(214,234,250); border-color: rgb(120,170,220); }"
        "QToolButton:pressed { background: rgb(255,128,0); }"));
}

PictureButton* PictureButton::named(const char* objectName, const char* glyph, QWidget* parent)
{
    auto* button = new PictureButton(QLatin1String(glyph), parent);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

PictureButton* PictureButton::iconOnly(const char* objectName, const char* glyph, int size, QWidget* parent)
{
    PictureButton* button = named(objectName, glyph, parent);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The glyph leaves a 7-pixel margin on each side: a size of 36 gives a 22 by 22 glyph, the
    // same size as a captioned button's glyph.
    button->setIconSize(QSize(size - 14, size - 14));
    button->setFixedSize(size, size);
    return button;
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // A key that clickOnEnter takes is accepted and goes no further; every other key, Space
    // included, keeps the tool button's own handling.
    if (clickOnEnter(*this, *event))
        return event->accept();
    QToolButton::keyPressEvent(event);
}

}  // namespace lumicor

/*
 * Shows either a link or a plain message in one label and follows the link itself, on a mouse
 * release inside the label or on Enter, Return or Space. Switching between link and message also
 * switches focus policy and cursor, so only a link takes the focus.
 */
#include "ui/common/LinkLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace lumicor {

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::RichText);
    // The label follows its link itself, from anywhere on it and from the keyboard.
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void LinkLabel::setLink(const QString& caption, const QString& address)
{
    caption_ = caption;
    address_ = address;
    isLink_ = true;
    // An anchor without an address would not show as a link.
    const QString shownAddress = address.isEmpty() ? QStringLiteral("#") : address;
    // Both parts are escaped because the label shows rich text.
    setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(shownAddress.toHtmlEscaped(), caption.toHtmlEscaped()));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::setMessage(const QString& text)
{
    caption_ = text;
    address_.clear();
    isLink_ = false;
    setText(text.toHtmlEscaped());
    setFocusPolicy(Qt::NoFocus);
    unsetCursor();
}

void LinkLabel::follow()
{
    // An empty address is emitted as empty, not as the shown placeholder.
    if (isLink_)
        emit linkActivated(address_);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (isLink_ && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        follow();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left-button release inside the label follows, so dragging off it before releasing
    // cancels.
    if (isLink_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        follow();
        event->accept();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

}  // namespace lumicor

/*
 * Builds a folding panel from a checkable tool button and a content widget, with the button's
 * checked state as the expanded state. Toggling it redraws the arrow, announces the change to
 * screen readers, hides or shows the content, recomputes the height and then emits
 * expandedChanged. The section's fixed height is the header height plus the content height, the
 * latter only while expanded.
 */
#include "ui/common/CollapsibleSection.h"

#include "ui/common/KeyboardUse.h"

#include <QAccessible>
#include <QKeyEvent>

namespace lumicor {

void SectionHeader::keyPressEvent(QKeyEvent* event)
{
    // Enter or Return, with no modifier but the keypad's, clicks the header; any other key goes to
    // the tool button.
    if (clickOnEnter(*this, *event))
        return event->accept();
    QToolButton::keyPressEvent(event);
}

CollapsibleSection::CollapsibleSection(QWidget* parent)
    : QWidget(parent), header_(new SectionHeader(this)), content_(new QWidget(this))
{
    header_->setObjectName(QStringLiteral("header"));
    header_->setCheckable(true);
    header_->setChecked(true);
    header_->setArrowType(Qt::DownArrow);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setAutoRaise(true);
    header_->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; text-align: left; border: none;"
                                          " background: rgb(230, 228, 214); }"));
    connect(header_, &QToolButton::toggled, this, [this](bool expanded) {
        header_->setArrowType(expanded ? Qt::DownArrow : Qt::RightArrow);
        QAccessible::State changed;
        // Both flags are set to tell readers that expanded and collapsed both changed.
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent announcement(header_, changed);
        QAccessible::updateAccessibility(&announcement);
        content_->setVisible(expanded);
        updateHeight();
        emit expandedChanged(expanded);
    });
    updateHeight();
}

void CollapsibleSection::setCaption(const QString& caption)
{
    header_->setText(caption);
}

void CollapsibleSection::setContentHeight(int height)
{
    contentHeight_ = height;
    updateHeight();
}

void CollapsibleSection::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    header_->setGeometry(0, 0, width(), HeaderHeight);
    content_->setGeometry(0, HeaderHeight, width(), contentHeight_);
}

void CollapsibleSection::updateHeight()
{
    const int shown = isExpanded() ? contentHeight_ : 0;
    // Example: with a content height of 100 the section is 124 pixels tall expanded and 24
    // collapsed.
    setFixedHeight(HeaderHeight + shown);
    content_->resize(width(), contentHeight_);
}

}  // namespace lumicor

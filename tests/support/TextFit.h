#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace lumicor::testing {

// The texts shown in window that their labels, buttons and check boxes cut short (narrower than
// the text, or reaching beyond their parent), each with the widget's name:
// "L_SW_Desc: BACnet Slave / MQTT Broker - Converter".
inline QStringList cutTexts(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        QString text;
        int needed = widget->sizeHint().width();
        if (const auto* label = qobject_cast<const QLabel*>(widget); label && !label->wordWrap()) {
            text = label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
            // A push button's size hint has a minimum width of its own; its text needs less.
            if (qobject_cast<const QPushButton*>(button))
                needed = button->fontMetrics().horizontalAdvance(text) + 8;
        }
        const bool inside = widget->parentWidget()->rect().contains(widget->geometry());
        if (!text.isEmpty() && (widget->width() < needed || !inside))
            cut << widget->objectName() + QStringLiteral(": ") + text;
    }
    return cut;
}

}  // namespace lumicor::testing

/*
 * Gives each control that can take Tab focus in a window an accessible name. A label's buddy takes
 * the label's text. A button with a real caption keeps Qt's own name. Other controls fall back in
 * turn to the tab page they fill, their tab captions, their tooltip and the window title. Each
 * name given is kept in a property, so a later run replaces only its own names and leaves alone
 * any name the window set itself.
 */
#include "ui/common/AccessibleNames.h"

#include "ui/common/LinkLabel.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <map>

namespace lumicor {
namespace {

constexpr char givenNameProperty[] = "lumicorGivenName";

QString withoutMnemonic(QString text)
{
    // Removes each & not followed by another &. "&Open" becomes "Open", and "&&Save" becomes
    // "&Save".
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

bool meaningful(const QString& text)
{
    // Text counts only if it has a letter or digit, so "", " " and "..." are all rejected.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The caption of the page the widget fills (a grid that is a page of a tab widget).
QString pageCaption(const QWidget* widget)
{
    const auto* stack = qobject_cast<const QStackedWidget*>(widget->parentWidget());
    const auto* tabs = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
    // indexOf takes a non-const pointer. The result is -1 when the widget is not a page of a tab
    // widget.
    const int index = tabs ? tabs->indexOf(const_cast<QWidget*>(widget)) : -1;
    return index >= 0 ? withoutMnemonic(tabs->tabText(index)) : QString();
}

QString tabCaptions(const QTabBar* tabs)
{
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) {
        // Hidden tabs and tabs with no letter or digit are left out of the joined list.
        if (tabs->isTabVisible(i) && meaningful(tabs->tabText(i)))
            captions << withoutMnemonic(tabs->tabText(i));
    }
    return captions.join(QStringLiteral(", "));
}

// The name a control gets; empty when Qt's own (a button's caption) is right.
QString nameFor(QWidget* control, const std::map<const QWidget*, QString>& labels)
{
    if (const auto label = labels.find(control); label != labels.end() && meaningful(label->second))
        return label->second;
    // Returning empty lets Qt derive the name from the button's caption.
    if (const auto* button = qobject_cast<const QAbstractButton*>(control); button && meaningful(button->text()))
        return {};
    QStringList candidates{pageCaption(control)};
    if (const auto* tabs = qobject_cast<const QTabBar*>(control))
        candidates << tabCaptions(tabs);
    candidates << control->toolTip() << control->window()->windowTitle();
    for (const QString& candidate : candidates) {
        if (meaningful(candidate))
            return candidate;
    }
    return {};
}

}  // namespace

void nameControls(QWidget& window)
{
    std::map<const QWidget*, QString> labels;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        // Labels without a buddy are ignored. If two labels share a buddy, the later one in
        // findChildren order overwrites the earlier.
        if (label->buddy())
            labels[label->buddy()] = withoutMnemonic(label->text()).trimmed();
    }
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus) || qobject_cast<LinkLabel*>(control))
            continue;
        const QString given = control->property(givenNameProperty).toString();
        // A non-empty name that differs from the one this function last stored was set elsewhere,
        // so it is kept.
        if (!control->accessibleName().isEmpty() && control->accessibleName() != given)
            continue;  // named by its window
        const QString name = nameFor(control, labels);
        // An empty result is stored too, so the next run still sees the name as one this function
        // gave.
        control->setAccessibleName(name);
        control->setProperty(givenNameProperty, name);
    }
}

}  // namespace lumicor

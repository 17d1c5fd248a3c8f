/*
 * Gives screen readers roles, states and a press action for the link label, the section header and
 * plain top-level widgets, through one accessibility factory registered for the application.
 * PressableControl carries the shared part: its name falls back to the control's caption, and a
 * press action is added beside the inherited ones. Each subclass supplies the caption and what
 * pressing does. lumicorRoles picks the interface from the class name it is asked about, and
 * installAccessibleRoles registers it.
 */
#include "ui/common/AccessibleRoles.h"

#include "ui/common/CollapsibleSection.h"
#include "ui/common/LinkLabel.h"

#include <QAccessibleWidget>

namespace lumicor {
namespace {

// A control a screen reader can press as a click does, called by its caption.
class PressableControl : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text t) const override
    {
        // A name the window set itself wins; the caption only fills the gap.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return caption();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            press();
        else
            QAccessibleWidget::doAction(action);
    }

protected:
    virtual QString caption() const = 0;
    virtual void press() = 0;
};

class AccessibleLink : public PressableControl {
public:
    explicit AccessibleLink(LinkLabel* label) : PressableControl(label, QAccessible::Link) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableControl::state();
        // A label showing a message is not marked linked, and pressing it does nothing, since
        // follow checks the same flag.
        state.linked = label()->isLink();
        return state;
    }

protected:
    QString caption() const override { return label()->caption(); }
    void press() override { label()->follow(); }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

class AccessibleSectionHeader : public PressableControl {
public:
    explicit AccessibleSectionHeader(SectionHeader* header) : PressableControl(header, QAccessible::PushButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = PressableControl::state();
        // The tool button's checked state is reported as expanded or collapsed, so readers do not
        // hear a check box.
        state.expandable = true;
        state.expanded = header()->isChecked();
        state.collapsed = !header()->isChecked();
        return state;
    }

protected:
    QString caption() const override { return header()->text(); }
    void press() override { header()->click(); }

private:
    SectionHeader* header() const { return static_cast<SectionHeader*>(widget()); }
};

QAccessibleInterface* lumicorRoles(const QString& className, QObject* object)
{
    if (className == QLatin1String("lumicor::LinkLabel"))
        return new AccessibleLink(static_cast<LinkLabel*>(object));
    if (className == QLatin1String("lumicor::SectionHeader"))
        return new AccessibleSectionHeader(static_cast<SectionHeader*>(object));
    auto* widget = qobject_cast<QWidget*>(object);
    // Only a plain QWidget of window type becomes a window; any other object gets nullptr, which
    // leaves it to Qt's other interfaces.
    if (className == QLatin1String("QWidget") && widget && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    // The function-local static runs the registration on the first call only, so later calls do
    // not add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(lumicorRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace lumicor

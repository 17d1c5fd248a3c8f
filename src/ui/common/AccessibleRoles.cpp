#include "ui/common/AccessibleRoles.h"

#include "ui/common/CollapsibleSection.h"
#include "ui/common/LinkLabel.h"

#include <QAccessibleWidget>

namespace lumicor {
namespace {

class AccessibleLink : public QAccessibleWidget {
public:
    explicit AccessibleLink(LinkLabel* label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->caption();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = label()->isLink();
        return state;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            label()->follow();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel* label() const { return static_cast<LinkLabel*>(widget()); }
};

class AccessibleSectionHeader : public QAccessibleWidget {
public:
    explicit AccessibleSectionHeader(SectionHeader* header) : QAccessibleWidget(header, QAccessible::PushButton) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return header()->text();
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = header()->isChecked();
        state.collapsed = !header()->isChecked();
        return state;
    }
    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            header()->click();
        else
            QAccessibleWidget::doAction(action);
    }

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
    if (className == QLatin1String("QWidget") && widget && widget->windowType() == Qt::Window)
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(lumicorRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace lumicor

#include "ui/common/FocusRing.h"

#include "ui/common/Colours.h"

#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <QTabBar>

namespace lumicor {
namespace {

// Paints the ring over its parent, letting the mouse through. A focus frame, so that screen
// readers do not take it for a part of the control.
class RingWidget : public QFocusFrame {
public:
    explicit RingWidget(QWidget* parent) : QFocusFrame(parent)
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const int w = FocusRing::Width;
        const QRect inner = rect().adjusted(w, w, -w, -w);
        painter.setClipRegion(QRegion(rect()).subtracted(QRegion(inner)));
        painter.fillRect(rect(), colours::focusRing);
    }
};

}  // namespace

FocusRing::FocusRing(QObject* parent) : QObject(parent)
{
    // Followed once the focus has settled: the focus also moves while windows are destroyed,
    // and a widget being destroyed must not be given the ring.
    connect(
        qApp, &QApplication::focusChanged, this, [this] { follow(QApplication::focusWidget()); },
        Qt::QueuedConnection);
}

void FocusRing::follow(QWidget* focus)
{
    if (target_)
        target_->removeEventFilter(this);
    disconnect(currentTab_);
    target_ = focus && !focus->isWindow() ? focus : nullptr;
    if (!target_) {
        if (ring_)
            ring_->hide();
        return;
    }
    if (!ring_)
        ring_ = new RingWidget(target_);
    else
        ring_->setParent(target_);
    target_->installEventFilter(this);
    if (auto* tabs = qobject_cast<QTabBar*>(focus))
        currentTab_ = connect(tabs, &QTabBar::currentChanged, this, &FocusRing::place);
    place();
}

QRect FocusRing::ringRect() const
{
    auto* tabs = qobject_cast<QTabBar*>(target_.data());
    return tabs && tabs->currentIndex() >= 0 ? tabs->tabRect(tabs->currentIndex()) : target_->rect();
}

void FocusRing::place()
{
    if (!target_ || !ring_ || ring_->parent() != target_)
        return;
    ring_->setGeometry(ringRect());
    ring_->raise();
    ring_->show();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != target_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Resize:
        place();
        break;
    case QEvent::ChildAdded:  // a new child would cover the ring
        QMetaObject::invokeMethod(this, &FocusRing::place, Qt::QueuedConnection);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lumicor

#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace lumicor {

// A clear mark on the control that has the keyboard focus, whatever its style draws (a flat
// picture button, a tab strip, a section header, a grid): a ring of Width pixels in
// colours::focusRing along the inside of the control (on a tab strip, of its current tab).
// One ring follows the focus through every window of the application.
class FocusRing : public QObject {
    Q_OBJECT
public:
    static constexpr int Width = 2;

    explicit FocusRing(QObject* parent = nullptr);

    // The control the ring marks now; nullptr when none.
    QWidget* target() const { return target_; }
    // The ring itself (a child of the target), for tests.
    QWidget* ring() const { return ring_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focus);
    // Along the inside of the target, or of its current tab.
    QRect ringRect() const;
    void place();

    QPointer<QWidget> target_;
    QPointer<QWidget> ring_;
    QMetaObject::Connection currentTab_;  // a tab strip's: the ring moves to the new tab
};

}  // namespace lumicor

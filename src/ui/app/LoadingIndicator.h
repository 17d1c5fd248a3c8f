#pragma once

#include <QTimer>
#include <QWidget>

namespace lumicor {

// A small turning arc that shows that work goes on in the background.
class LoadingIndicator : public QWidget {
    Q_OBJECT
public:
    explicit LoadingIndicator(QWidget* parent = nullptr);
    void start();
    void stop();
    bool isAnimating() const { return timer_.isActive(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int angle_ = 0;
};

}  // namespace lumicor

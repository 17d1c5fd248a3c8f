/*
 * Draws a 270-degree orange arc that a timer turns by 30 degrees every 80 ms while started.
 */
#include "ui/app/LoadingIndicator.h"

#include <QPainter>

namespace lumicor {

LoadingIndicator::LoadingIndicator(QWidget* parent) : QWidget(parent)
{
    setFixedSize(32, 32);
    timer_.setInterval(80);
    connect(&timer_, &QTimer::timeout, this, [this] {
        angle_ = (angle_ + 30) % 360;
        update();
    });
}

void LoadingIndicator::start()
{
    timer_.start();
}

void LoadingIndicator::stop()
{
    timer_.stop();
}

void LoadingIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(QColor(255, 128, 0), 4, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    const QRectF circle = QRectF(rect()).adjusted(4, 4, -4, -4);
    // Qt angles are in sixteenths of a degree and run counter-clockwise, so the negated angle
    // turns the arc clockwise; twelve steps make one turn.
    painter.drawArc(circle, -angle_ * 16, 270 * 16);
}

}  // namespace lumicor

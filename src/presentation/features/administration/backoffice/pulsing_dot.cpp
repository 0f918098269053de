/*
 * Draws a dot with a pulsing ring, driven by an endless animation that starts in the constructor.
 * Each new value only requests a repaint; paintEvent derives the ring's size and opacity from the
 * animation's current value.
 */
#include "presentation/features/administration/backoffice/pulsing_dot.h"

#include <QPainter>
#include <QVariantAnimation>

namespace {

constexpr int kDotBox = 12;
constexpr qreal kBackofficeDotSize = 8;
constexpr int kBackofficePulseMs = 1200;
constexpr qreal kRingFrom = 0.6;
constexpr qreal kRingTo = 1.8;
constexpr qreal kRingOpacity = 0.6;

} // namespace

PulsingDot::PulsingDot(const QColor &color, QWidget *parent)
    : QWidget(parent)
    , _color(color)
    , _animation(new QVariantAnimation(this))
{
    setFixedSize(kDotBox, kDotBox);
    // Both ends must be doubles; integers would be interpolated as whole numbers and the ring
    // would jump.
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(kBackofficePulseMs);
    _animation->setLoopCount(-1);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this] { update(); });
    _animation->start();
}

void PulsingDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal progress = _animation->currentValue().toReal();
    const QPointF centre = QRectF(rect()).center();
    // The radius runs from 3.6 to 10.8, so the ring starts hidden behind the dot's radius of 4.
    const qreal ring = kDotBox * (kRingFrom + (kRingTo - kRingFrom) * progress) / 2;
    QColor faded = _color;
    // Opacity falls from 0.6 to 0, so the jump back to the start is not seen.
    faded.setAlphaF(float(kRingOpacity * (1 - progress)));
    painter.setPen(Qt::NoPen);
    painter.setBrush(faded);
    painter.drawEllipse(centre, ring, ring);
    painter.setBrush(_color);
    painter.drawEllipse(centre, kBackofficeDotSize / 2, kBackofficeDotSize / 2);
}

/*
 * Draws a ring that either shows a fixed share or turns endlessly. The optional value selects the
 * mode: while it is empty and the widget is visible, a looping animation runs from 0 to 1 and
 * requests a repaint at each step, and painting derives the arc from its current value. Sizes and
 * colours not set by the caller are read from the theme on each use.
 */
#include "ui/progress/circular_progress.h"

#include "ui/theme.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace ui {

CircularProgress::CircularProgress(QWidget *parent)
    : QWidget(parent)
    , _spin(new QVariantAnimation(this))
{
    _spin->setStartValue(0.0);
    _spin->setEndValue(1.0);
    _spin->setDuration(1400);
    _spin->setLoopCount(-1);
    connect(_spin, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void CircularProgress::setValue(std::optional<qreal> value)
{
    // Shares outside the range are clamped, so 1.2 shows a full ring.
    _value = value ? std::optional(qBound(0.0, *value, 1.0)) : std::nullopt;
    updateAnimation();
    update();
}

void CircularProgress::setDiameter(int diameter)
{
    _diameter = diameter;
    // The size hint follows the diameter and the size policy is fixed, so the layout has to ask
    // again. The stroke is drawn inside the diameter and needs only a repaint.
    updateGeometry();
    update();
}

void CircularProgress::setStrokeWidth(int width)
{
    _stroke = width;
    update();
}

void CircularProgress::setColor(const QColor &color)
{
    _color = color;
    update();
}

int CircularProgress::diameter() const
{
    return _diameter > 0 ? _diameter : theme().components.progress.circularSize;
}

int CircularProgress::strokeWidth() const
{
    return _stroke > 0 ? _stroke : theme().components.progress.strokeWidth;
}

// The caller's colour comes first, then the theme's progress colour, then its primary colour.
QColor CircularProgress::color() const
{
    if (_color.isValid())
        return _color;
    return theme().components.progress.color.value_or(theme().colors.primary);
}

bool CircularProgress::isSpinning() const
{
    return _spin->state() == QAbstractAnimation::Running;
}

QSize CircularProgress::sizeHint() const
{
    return { diameter(), diameter() };
}

void CircularProgress::updateAnimation()
{
    // Starting an animation that already runs does nothing, so setting an empty value again
    // doesn't make the arc jump.
    if (!_value && isVisible())
        _spin->start();
    else
        _spin->stop();
}

void CircularProgress::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateAnimation();
}

void CircularProgress::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Stops directly instead of through updateAnimation(), because a minimised window still counts
    // as visible and the animation would run on unseen.
    _spin->stop();
}

void CircularProgress::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int stroke = strokeWidth();
    // The pen is centred on the ring, so half the stroke lies outside it. At diameter 40 and
    // stroke 4 the ring is 36 wide and its outer edge reaches 40.
    const qreal side = qMin(qMin(width(), height()), diameter()) - stroke;
    const QRectF ring(
        rect().center().x() - side / 2.0 + 0.5, rect().center().y() - side / 2.0 + 0.5, side, side);
    if (_value) {
        painter.setPen(
            QPen(t.components.progress.track.value_or(t.colors.secondaryContainer), stroke));
        painter.drawEllipse(ring);
    }
    painter.setPen(QPen(color(), stroke, Qt::SolidLine, Qt::RoundCap));
    if (_value) {
        // Angles are in sixteenths of a degree, and a negative span runs clockwise from the top: a
        // share of 0.25 spans -1440, a quarter turn.
        painter.drawArc(ring, 90 * 16, -int(*_value * 360 * 16));
        return;
    }
    // The arc grows and shrinks while the whole turns.
    const qreal phase = _spin->currentValue().toDouble();
    // The sweep goes from 30 degrees at phase 0 to 270 at 0.5 and back to 30 at 1. The start makes
    // two whole turns in that time, so both meet their first values again and the loop shows no
    // seam.
    const qreal sweep = 30 + 240 * (0.5 - 0.5 * std::cos(phase * 2 * M_PI));
    const qreal start = 90 - phase * 720;
    painter.drawArc(ring, int(start * 16), -int(sweep * 16));
}

} // namespace ui

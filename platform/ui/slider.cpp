/*
 * Paints a horizontal slider and maps the mouse to values, while QAbstractSlider keeps the range,
 * value and pressed state and handles the keys. One track rectangle serves both drawing and hit
 * testing, so the thumb lands where the pointer is, to the nearest step. A flag remembers whether
 * focus came by other means than the mouse and decides if the focus ring is shown.
 */
#include "ui/slider.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Slider::Slider(QWidget *parent)
    : QAbstractSlider(parent)
{
    // QAbstractSlider starts out vertical.
    setOrientation(Qt::Horizontal);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize Slider::sizeHint() const
{
    return { 200, 44 };
}

QColor Slider::activeTrackColor() const
{
    const Theme &t = theme();
    if (!isEnabled())
        return withAlpha(t.colors.onSurface, kDisabledContentOpacity);
    return t.components.slider.active.value_or(t.colors.primary);
}

QRectF Slider::trackRect() const
{
    const SliderTheme &s = theme().components.slider;
    // Matches the halo's radius of 20, so the halo isn't cut off at either end of the track.
    const qreal inset = 20;
    return { inset, (height() - s.trackHeight) / 2.0, width() - 2 * inset, qreal(s.trackHeight) };
}

int Slider::valueAt(qreal x) const
{
    const QRectF track = trackRect();
    // The lower bound on the width avoids a division by zero in a very narrow widget, and points
    // beyond the track give the minimum or maximum. With a track from 20 to 220 and a range of 0
    // to 10, x = 75 gives 0.275 and so the value 3.
    const qreal fraction = qBound(0.0, (x - track.left()) / qMax(1.0, track.width()), 1.0);
    return minimum() + qRound(fraction * (maximum() - minimum()));
}

void Slider::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    const SliderTheme &s = t.components.slider;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = trackRect();
    // At least 1, so a slider whose minimum equals its maximum puts the thumb at the left end
    // instead of dividing by zero.
    const qreal range = qMax(1, maximum() - minimum());
    const qreal x = track.left() + track.width() * (value() - minimum()) / range;
    const QColor active = activeTrackColor();
    const QColor inactive = isEnabled() ? s.inactive.value_or(t.colors.secondaryContainer)
                                        : withAlpha(t.colors.onSurface, kDisabledContainerOpacity);
    const qreal r = track.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(inactive);
    painter.drawRoundedRect(track, r, r);
    painter.setBrush(active);
    painter.drawRoundedRect(
        QRectF(track.left(), track.top(), x - track.left(), track.height()), r, r);
    const QPointF centre(x, track.center().y());
    QPainterPath halo;
    halo.addEllipse(centre, 20, 20);
    // The first match wins: pressed over focus, focus over hover. A disabled slider shows no halo.
    const qreal opacity = !isEnabled() ? 0
        : isSliderDown()               ? kPressedOpacity
        : _focusVisible && hasFocus()  ? kFocusOpacity
        : underMouse()                 ? kHoverOpacity
                                       : 0;
    paintStateLayer(painter, halo, active, opacity);
    painter.setBrush(isEnabled() ? s.thumb.value_or(active) : active);
    painter.drawEllipse(centre, s.thumbSize / 2.0, s.thumbSize / 2.0);
    if (_focusVisible && hasFocus())
        paintFocusRing(painter, QRectF(centre.x() - 12, centre.y() - 12, 24, 24), 12, t);
}

void Slider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A slider that already has focus gets no new focus event on a click, so the ring left from
    // keyboard use is cleared here.
    _focusVisible = false;
    setSliderDown(true);
    // Pressing anywhere on the track makes the value jump there at once; the drag goes on from
    // that point.
    setValue(valueAt(event->position().x()));
    triggerAction(SliderMove);
    update();
}

void Slider::mouseMoveEvent(QMouseEvent *event)
{
    if (isSliderDown())
        setSliderPosition(valueAt(event->position().x()));
}

void Slider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && isSliderDown()) {
        setSliderDown(false);
        update();
    }
}

void Slider::focusInEvent(QFocusEvent *event)
{
    // When the window becomes active again the flag keeps its old state, so the ring comes back
    // only if it was there before.
    if (event->reason() != Qt::ActiveWindowFocusReason)
        _focusVisible = event->reason() != Qt::MouseFocusReason;
    QAbstractSlider::focusInEvent(event);
    update();
}

bool Slider::event(QEvent *event)
{
    // The halo depends on hover and focus. update() only schedules a repaint, so the base class
    // has handled the event by the time painting runs.
    if (event->type() == QEvent::HoverEnter || event->type() == QEvent::HoverLeave
        || event->type() == QEvent::FocusOut)
        update();
    return QAbstractSlider::event(event);
}

} // namespace ui

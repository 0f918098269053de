/*
 * Draws a thumb that mirrors the scroll bar it is given, and moves that bar when the thumb is
 * dragged or the track is clicked. Changes of the bar's value or range reach onScroll(), which
 * stores them as two fractions; thumbRect() turns these into pixels for both painting and hit
 * testing. The mouse handlers set the bar's value, not the fractions, and the thumb follows
 * through the bar's signal.
 */
#include "presentation/common/projects/kanban_board/top_scroll_indicator.h"

#include "core/theme/radius_scale_theme.h"

#include "ui/painting.h"
#include "ui/theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

TopScrollIndicator::TopScrollIndicator(QScrollBar *controller, QWidget *parent)
    : QWidget(parent)
    , _controller(controller)
    , _jump(new QPropertyAnimation(controller, "value", this))
{
    setObjectName(u"topScrollIndicator"_s);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    _jump->setDuration(200);
    _jump->setEasingCurve(QEasingCurve::OutCubic);
    connect(controller, &QScrollBar::valueChanged, this, &TopScrollIndicator::onScroll);
    connect(controller, &QScrollBar::rangeChanged, this, &TopScrollIndicator::onScroll);
    QTimer::singleShot(0, this, &TopScrollIndicator::onScroll);
}

QSize TopScrollIndicator::sizeHint() const
{
    return { 200, 10 };
}

void TopScrollIndicator::onScroll()
{
    if (!_controller || _controller->maximum() <= 0)
        return;
    // A page step of 800 with a maximum of 1200 stands for 2000 px of content, so the viewport
    // fraction is 0.4; a value of 600 gives a scroll fraction of 0.5.
    const qreal viewport = _controller->pageStep();
    const qreal extent = _controller->maximum();
    _viewportFraction = viewport / (viewport + extent);
    _scrollFraction = _controller->value() / extent;
    update();
}

qreal TopScrollIndicator::trackWidth() const
{
    return width() - 2 * kMargin;
}

// Keeps the thumb at least kMinThumb wide, yet never wider than the track: on 800 px of track a
// fraction of 0.02 gives 48 instead of 16.
qreal TopScrollIndicator::thumbWidth() const
{
    const qreal track = trackWidth();
    return std::min(std::max(_viewportFraction * track, qreal(kMinThumb)), track);
}

QRectF TopScrollIndicator::thumbRect() const
{
    const qreal height = (_hovered || _dragging) ? 10 : 8;
    const qreal thumb = thumbWidth();
    return { kMargin + (trackWidth() - thumb) * _scrollFraction, (this->height() - height) / 2,
        thumb, height };
}

void TopScrollIndicator::paintEvent(QPaintEvent *)
{
    if (!_controller)
        return;
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal opacity = _dragging ? 0.5 : _hovered ? 0.4 : 0.2;
    const qreal radius = scaledRadius(CornerRadii::circular(10)).topLeft.width();
    painter.fillPath(ui::roundedPath(thumbRect(), radius),
        ui::withAlpha(theme.colors.onSurfaceVariant, opacity));
}

void TopScrollIndicator::enterEvent(QEnterEvent *)
{
    _hovered = true;
    update();
}

void TopScrollIndicator::leaveEvent(QEvent *)
{
    _hovered = false;
    update();
}

void TopScrollIndicator::mousePressEvent(QMouseEvent *event)
{
    _lastX = event->position().x();
    _pressedOnThumb = thumbRect().contains(event->position());
}

void TopScrollIndicator::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressedOnThumb || !_controller)
        return;
    if (!_dragging) {
        _dragging = true;
        update();
    }
    // The track left free by the thumb stands for the bar's whole range: with 480 px free and a
    // maximum of 1200, 10 px of pointer movement scroll by 25.
    const qreal free = trackWidth() - thumbWidth();
    const qreal dx = event->position().x() - _lastX;
    _lastX = event->position().x();
    if (free <= 0)
        return;
    const qreal offset = _controller->value() + dx / free * _controller->maximum();
    _controller->setValue(std::clamp(int(std::lround(offset)), 0, _controller->maximum()));
}

// A release after a drag just ends the drag; without one it counts as a click and starts the jump,
// also when the press was on the thumb.
void TopScrollIndicator::mouseReleaseEvent(QMouseEvent *event)
{
    if (_dragging) {
        _dragging = false;
        update();
        return;
    }
    const qreal free = trackWidth() - thumbWidth();
    // A thumb that fills the track has nowhere to go, and `free` is a divisor below.
    if (!_controller || free <= 0)
        return;
    const qreal target = std::clamp(event->position().x() - thumbWidth() / 2, 0.0, free);
    _jump->stop();
    _jump->setStartValue(_controller->value());
    _jump->setEndValue(int(std::lround(target / free * _controller->maximum())));
    _jump->start();
}

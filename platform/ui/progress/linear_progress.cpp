/*
 * Draws a horizontal bar that fills to a known share, or sends a shorter piece across the track
 * while the share is unknown. An empty value on a visible widget keeps a looping animation
 * running, whose steps request repaints; a known share or a hidden widget stops it. Painting reads
 * the value, the animation's phase and the theme afresh each time.
 */
#include "ui/progress/linear_progress.h"

#include "ui/theme.h"

#include <QPainter>
#include <QVariantAnimation>

namespace ui {

LinearProgress::LinearProgress(QWidget *parent)
    : QWidget(parent)
    , _run(new QVariantAnimation(this))
{
    _run->setStartValue(0.0);
    _run->setEndValue(1.0);
    _run->setDuration(1600);
    _run->setLoopCount(-1);
    connect(_run, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LinearProgress::setValue(std::optional<qreal> value)
{
    // An empty value stays empty and selects the moving bar; others are clamped, so -0.5 shows an
    // empty track.
    _value = value ? std::optional(qBound(0.0, *value, 1.0)) : std::nullopt;
    updateAnimation();
    update();
}

void LinearProgress::setBarHeight(int height)
{
    _height = height;
    // The height is fixed by the size policy and comes from the size hint, so the layout must be
    // told of the change.
    updateGeometry();
    update();
}

void LinearProgress::setColor(const QColor &color)
{
    _color = color;
    update();
}

int LinearProgress::barHeight() const
{
    return _height > 0 ? _height : theme().components.progress.linearHeight;
}

QColor LinearProgress::color() const
{
    if (_color.isValid())
        return _color;
    return theme().components.progress.color.value_or(theme().colors.primary);
}

QSize LinearProgress::sizeHint() const
{
    return { 200, barHeight() };
}

void LinearProgress::updateAnimation()
{
    // Called on each change of value and on showing, as either can make the animation needed. A
    // call while it already runs leaves its phase alone.
    if (!_value && isVisible())
        _run->start();
    else
        _run->stop();
}

void LinearProgress::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    updateAnimation();
}

void LinearProgress::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Stopped without asking isVisible(), which stays true for a minimised window.
    _run->stop();
}

void LinearProgress::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The widget may be taller than the bar; the bar is then centred in it vertically.
    const QRectF bar(0, (height() - barHeight()) / 2.0, width(), barHeight());
    const qreal r = bar.height() / 2.0;
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.components.progress.track.value_or(t.colors.secondaryContainer));
    painter.drawRoundedRect(bar, r, r);
    painter.setBrush(color());
    if (_value) {
        // The fill's width is the share of the track, so 0.25 of a 200 pixel bar fills 50.
        painter.drawRoundedRect(
            QRectF(bar.left(), bar.top(), bar.width() * *_value, bar.height()), r, r);
        return;
    }
    const qreal phase = _run->currentValue().toDouble();
    const qreal length = bar.width() * 0.4;
    // The piece starts wholly left of the bar and ends wholly right of it. At width 200 its length
    // is 80, and its left edge goes from -80 through 60 at half time to 200, so the jump back to
    // the start happens out of sight.
    const qreal left = -length + (bar.width() + length) * phase;
    // Cuts off the parts of the moving piece that lie beyond the ends of the track.
    painter.setClipRect(bar);
    painter.drawRoundedRect(QRectF(left, bar.top(), length, bar.height()), r, r);
}

} // namespace ui

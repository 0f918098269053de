/*
 * Stacks the arriving child with the leaving one and fades between them on one animation from 0 to
 * 1. setCurrent moves the present child to _leaving and starts the clock, follow turns each value
 * into two opacities, and finish deletes the child that left.
 */
#include "presentation/common/widgets/cross_fade_switcher.h"

#include <QGraphicsOpacityEffect>
#include <QStackedLayout>
#include <QVariantAnimation>

namespace {

void setOpacity(QWidget *widget, qreal opacity)
{
    if (!widget)
        return;
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(widget->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(widget);
        widget->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace

CrossFadeSwitcher::CrossFadeSwitcher(std::chrono::milliseconds duration, QWidget *parent)
    : QWidget(parent)
    , _stack(new QStackedLayout(this))
    , _fade(new QVariantAnimation(this))
{
    _stack->setContentsMargins(0, 0, 0, 0);
    _stack->setStackingMode(QStackedLayout::StackAll);
    _fade->setDuration(int(duration.count()));
    _fade->setStartValue(0.0);
    _fade->setEndValue(1.0);
    connect(_fade, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &value) { follow(value.toReal()); });
    connect(_fade, &QVariantAnimation::finished, this, &CrossFadeSwitcher::finish);
}

void CrossFadeSwitcher::setCurrent(QWidget *child)
{
    // Stopping early does not emit finished, so the child still leaving is deleted here by hand;
    // the QPointer then reads null.
    _fade->stop();
    delete _leaving;
    _leaving = _current;
    _current = child;
    _stack->addWidget(child);
    _stack->setCurrentWidget(child);
    if (!_leaving) {
        finish();
        return;
    }
    follow(0);
    _fade->start();
}

void CrossFadeSwitcher::follow(qreal shown)
{
    // At 0.25 the new child has opacity 0.25 and the old one 0.75.
    setOpacity(_current, shown);
    setOpacity(_leaving, 1 - shown);
}

void CrossFadeSwitcher::finish()
{
    delete _leaving;
    // Painted directly once it stands alone.
    if (_current)
        _current->setGraphicsEffect(nullptr);
}

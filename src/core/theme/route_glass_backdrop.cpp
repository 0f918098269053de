/*
 * Fills the widget with the theme's ground colour behind the page until the route transition has
 * finished forward. Changes of the animation's state or direction request a repaint, and
 * paintEvent() asks paintsGround() afresh.
 */
#include "core/theme/route_glass_backdrop.h"

#include "core/theme/tv_colors.h"

#include "ui/theme.h"

#include <QAbstractAnimation>
#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

RouteGlassBackdrop::RouteGlassBackdrop(
    QAbstractAnimation *transition, QWidget *page, QWidget *parent)
    : QWidget(parent)
    , _transition(transition)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    connect(transition, &QAbstractAnimation::stateChanged, this, [this] { update(); });
    connect(transition, &QAbstractAnimation::directionChanged, this, [this] { update(); });
}

bool RouteGlassBackdrop::paintsGround() const
{
    // The QPointer turns null once the animation is deleted; no ground is painted then.
    if (!_transition)
        return false;
    // Stopped at 0 of 300 ms keeps the ground; stopped at 300 of 300 drops it. Without the
    // duration test a zero-length transition would count as completed.
    const bool completed = _transition->state() == QAbstractAnimation::Stopped
        && _transition->totalDuration() > 0
        && _transition->currentTime() == _transition->totalDuration();
    return !completed;
}

void RouteGlassBackdrop::paintEvent(QPaintEvent *)
{
    if (!paintsGround())
        return;
    QPainter painter(this);
    painter.fillRect(rect(), TvColors::of(ui::theme())[u"ground"]);
}

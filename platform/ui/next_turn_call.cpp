/*
 * Puts a zero-interval, single-shot timer behind each request, so the action runs from the event
 * loop and requests made while it is pending join it.
 */
#include "ui/next_turn_call.h"

#include <QTimer>

namespace ui {

NextTurnCall::NextTurnCall(QObject *owner, std::function<void()> action)
    : _timer(new QTimer(owner))
{
    _timer->setSingleShot(true);
    _timer->setInterval(0);
    QObject::connect(_timer, &QTimer::timeout, owner, std::move(action));
}

void NextTurnCall::request()
{
    if (!_timer->isActive())
        _timer->start();
}

void NextTurnCall::cancel()
{
    _timer->stop();
}

bool NextTurnCall::pending() const
{
    return _timer->isActive();
}

} // namespace ui

/*
 * Polls a clock from a repeating QTimer and emits timeout once the clock reaches the deadline set
 * by start. Moving the clock past the deadline fires at the next tick, not at once.
 */
#include "core/utils/time/clock_timer.h"

#include "core/utils/time/app_clock.h"

#include <QTimer>

namespace {

constexpr std::chrono::milliseconds kClockTimerTick { 20 };

} // namespace

ClockTimer::ClockTimer(std::shared_ptr<const AppClock> clock, QObject *parent)
    : QObject(parent)
    , _clock(clock ? std::move(clock) : std::make_shared<AppClock>())
    , _ticker(new QTimer(this))
{
    connect(_ticker, &QTimer::timeout, this, &ClockTimer::check);
}

void ClockTimer::start(std::chrono::milliseconds duration)
{
    _deadline = _clock->now().addMSecs(duration.count());
    // A duration of 5 ms ticks every 5 ms and 500 ms every 20; zero or less still waits for a 1 ms
    // tick, so timeout is never emitted inside start.
    _ticker->start(std::min(kClockTimerTick, std::max(duration, std::chrono::milliseconds(1))));
}

void ClockTimer::stop()
{
    _ticker->stop();
}

bool ClockTimer::isActive() const
{
    return _ticker->isActive();
}

void ClockTimer::check()
{
    if (_clock->now() < _deadline)
        return;
    // Stopped before the signal, so that a slot may call start again without its new run being
    // cancelled.
    _ticker->stop();
    emit timeout();
}

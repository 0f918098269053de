/*
 * Stores the application's two activity flags and announces their changes, and builds periodic
 * timers that consult them at each tick.
 */
#include "core/network/app_state_tracker.h"

#include "core/utils/time/clock_timer.h"

void AppStateTracker::apply(bool foreground, bool active)
{
    // Marking the same state twice is silent. Both flags are stored before changed() goes out, so
    // a listener reads the new pair.
    if (foreground == _isForeground && active == _isActive)
        return;
    _isForeground = foreground;
    _isActive = active;
    emit changed();
}

std::unique_ptr<QTimer> foregroundPeriodic(std::shared_ptr<const AppStateTracker> tracker,
    std::chrono::milliseconds period, std::function<void()> callback)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(period);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
        [tracker = std::move(tracker), callback = std::move(callback)] {
            // A tick in the background is dropped, not kept for the return to the foreground.
            if (tracker->isForeground())
                callback();
        });
    timer->start();
    return timer;
}

std::unique_ptr<QObject> foregroundPeriodic(std::shared_ptr<const AppStateTracker> tracker,
    std::shared_ptr<const AppClock> clock, std::chrono::milliseconds period,
    std::function<void()> callback)
{
    auto timer = std::make_unique<ClockTimer>(std::move(clock));
    ClockTimer *raw = timer.get();
    QObject::connect(raw, &ClockTimer::timeout, raw,
        [raw, period, tracker = std::move(tracker), callback = std::move(callback)] {
            // Started again before the callback, and in the background too: raw is not used after
            // the callback, which may destroy the timer.
            raw->start(period);
            if (tracker->isForeground())
                callback();
        });
    raw->start(period);
    return timer;
}

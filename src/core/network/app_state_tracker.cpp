#include "core/network/app_state_tracker.h"

AppStateTracker &AppStateTracker::instance()
{
    static AppStateTracker tracker;
    return tracker;
}

std::unique_ptr<QTimer> foregroundPeriodic(
    std::chrono::milliseconds period, std::function<void()> callback)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(period);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(), [callback = std::move(callback)] {
        if (AppStateTracker::instance().isForeground())
            callback();
    });
    timer->start();
    return timer;
}

#include "core/network/app_state_tracker.h"

std::unique_ptr<QTimer> foregroundPeriodic(std::shared_ptr<const AppStateTracker> tracker,
    std::chrono::milliseconds period, std::function<void()> callback)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(period);
    QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
        [tracker = std::move(tracker), callback = std::move(callback)] {
            if (tracker->isForeground())
                callback();
        });
    timer->start();
    return timer;
}

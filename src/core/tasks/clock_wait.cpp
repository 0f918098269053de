#include "core/tasks/clock_wait.h"

#include "core/utils/time/app_clock.h"

#include <QTimer>

#include <qcoro/qcorotimer.h>

namespace {

// How often a wait looks at the clock: short enough that a moved test clock ends it at once.
constexpr std::chrono::milliseconds kTick { 20 };

} // namespace

TimeoutError::TimeoutError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QCoro::Task<> pauseFor(std::chrono::milliseconds duration, std::shared_ptr<const AppClock> clock)
{
    const QDateTime deadline = clockwait::deadlineAfter(duration, *clock);
    while (!clockwait::passed(deadline, *clock)) {
        const auto left = std::chrono::milliseconds(clock->now().msecsTo(deadline));
        auto pending = QCoro::sleepFor(std::min(left, kTick));
        co_await std::move(pending);
    }
}

namespace clockwait {

void scheduleTick(std::shared_ptr<void> keepAlive, std::coroutine_handle<> *waiter, quint64 *turn,
    quint64 expected)
{
    // The race owns `waiter` and `turn`; `keepAlive` keeps it while the tick is pending. A tick
    // of an earlier wait finds another turn and leaves the coroutine alone.
    QTimer::singleShot(kTick, [keepAlive = std::move(keepAlive), waiter, turn, expected] {
        if (*turn == expected && *waiter)
            std::exchange(*waiter, {}).resume();
    });
}

bool passed(const QDateTime &deadline, const AppClock &clock)
{
    return clock.now() >= deadline;
}

QDateTime deadlineAfter(std::chrono::milliseconds duration, const AppClock &clock)
{
    return clock.now().addMSecs(duration.count());
}

} // namespace clockwait

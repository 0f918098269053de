#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

class AppClock;

/// A wait that ran out of time; its message names what was waited for.
class TimeoutError : public std::runtime_error {
public:
    explicit TimeoutError(const QString &message);
};

/// Waits until `clock` has moved on by `duration`: a test's clock decides when the wait ends, so
/// tests move time instead of spending it.
QCoro::Task<> pauseFor(std::chrono::milliseconds duration, std::shared_ptr<const AppClock> clock);

namespace clockwait {

// The outcome of a task raced against the clock, shared with the task that may outlive the race.
template <typename T> struct Race {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
    std::exception_ptr failure;
    std::coroutine_handle<> waiter;
    quint64 turn = 0;

    [[nodiscard]] bool done() const { return value.has_value() || failure; }
    void wake()
    {
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

// Resumes on the race's end or after one tick of the clock check, whichever comes first.
void scheduleTick(std::shared_ptr<void> keepAlive, std::coroutine_handle<> *waiter, quint64 *turn,
    quint64 expected);

template <typename T> QCoro::Task<> runInto(QCoro::Task<T> task, std::shared_ptr<Race<T>> race)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            race->value = true;
        } else {
            race->value = co_await std::move(task);
        }
    } catch (...) {
        race->failure = std::current_exception();
    }
    race->wake();
}

// Holds a plain pointer to the caller's named race: g++ 12 destroys a co_await temporary twice.
template <typename T> struct TickAwaiter {
    const std::shared_ptr<Race<T>> *race;
    bool await_ready() const noexcept { return (*race)->done(); }
    void await_suspend(std::coroutine_handle<> handle)
    {
        Race<T> &shared = **race;
        shared.waiter = handle;
        const quint64 turn = ++shared.turn;
        scheduleTick(*race, &shared.waiter, &shared.turn, turn);
    }
    void await_resume() const noexcept { }
};

[[nodiscard]] bool passed(const QDateTime &deadline, const AppClock &clock);
[[nodiscard]] QDateTime deadlineAfter(std::chrono::milliseconds duration, const AppClock &clock);

} // namespace clockwait

/// The task's result, or a `TimeoutError` with `message` once `clock` has moved on by `limit`.
/// The task itself runs on; its late result is dropped.
template <typename T>
QCoro::Task<T> withTimeout(QCoro::Task<T> task, std::chrono::milliseconds limit, QString message,
    std::shared_ptr<const AppClock> clock)
{
    auto race = std::make_shared<clockwait::Race<T>>();
    const QDateTime deadline = clockwait::deadlineAfter(limit, *clock);
    clockwait::runInto<T>(std::move(task), race);
    while (!race->done()) {
        if (clockwait::passed(deadline, *clock))
            throw TimeoutError(message);
        auto pending = clockwait::TickAwaiter<T> { &race };
        co_await std::move(pending);
    }
    if (race->failure)
        std::rethrow_exception(race->failure);
    if constexpr (!std::is_void_v<T>) {
        T value = std::move(*race->value);
        co_return value;
    }
}

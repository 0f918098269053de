#pragma once

#include <QTest>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

class QObject;
class QTimer;

namespace testsupport {

using namespace std::chrono_literals;

/// A condition a wait looks at, borrowed for the length of the call. Tests pass hundreds of
/// different lambdas; wrapping each costs one small function here, where a std::function would
/// compile its whole machinery for every one of them.
class Condition {
public:
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Condition>)
        Condition(F &&condition) // implicit: every wait is given a lambda
        : _condition(const_cast<void *>(static_cast<const void *>(std::addressof(condition))))
        , _holds(
              [](void *held) { return bool((*static_cast<std::remove_reference_t<F> *>(held))()); })
    { }

    bool operator()() const { return _holds(_condition); }

private:
    void *_condition;
    bool (*_holds)(void *);
};

/// Runs the event loop until `condition` holds; false when `timeout` passes first.
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = 5s);

/// Runs the event loop until everything queued for its next turn so far (zero-delay timers,
/// queued calls) has run.
void runQueuedWork();

/// Lets widgets rebuilt by a change (a theme, a language) lay themselves out before a picture is
/// taken: the layouts they ask for, and those their new children ask for in turn.
void settleLayouts();

/// Runs the event loop for `duration`, for checks that nothing happens; false as soon as
/// `condition` stops holding.
bool holdsFor(Condition condition, std::chrono::milliseconds duration);

/// Runs the event loop until `timer` fires once, at once when it is not running: a timer that
/// polls a test's clock has then looked at it. False when `timeout` passes first.
bool waitForTick(const QTimer &timer, std::chrono::milliseconds timeout = 5s);

/// Takes every animation under `root` that comes to an end (all but the looping ones) to its
/// last frame at once, as if it had run its course, and the ones their ends start in turn: what
/// slides or fades in stands in place. False when some still run after many rounds.
bool finishAnimations(QObject &root);

/// Lets `window` stand still after a change (a resize, a theme, a drop): its layouts laid out, its
/// animations at their last frame (a sidebar slid to its new width) and the layouts their ends
/// ask for. False when some animation still runs, as `finishAnimations`.
bool settleWindow(QObject &window);

/// Whether every animation under `root` that comes to an end (all but the looping ones) has
/// stopped: what slides or fades in stands in place.
bool animationsEnded(const QObject &root);

/// Thrown by `awaitTask` when the task does not finish in time.
class TaskTimedOut : public std::runtime_error {
public:
    TaskTimedOut()
        : std::runtime_error("the task did not finish in time")
    { }
};

namespace detail {

template <typename T> struct TaskOutcome {
    bool done = false;
    std::optional<T> value;
    std::exception_ptr failure;
};

template <> struct TaskOutcome<void> {
    bool done = false;
    std::exception_ptr failure;
};

// The outcome is shared, so a task that outlives a timed-out wait writes into live memory.
template <typename T>
QCoro::Task<> collect(QCoro::Task<T> task, std::shared_ptr<TaskOutcome<T>> outcome)
{
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
        } else {
            outcome->value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    outcome->done = true;
}

} // namespace detail

/// Runs the event loop until `task` finishes and gives its result, or rethrows its failure.
/// Throws `TaskTimedOut` when `timeout` passes first.
template <typename T> T awaitTask(QCoro::Task<T> task, std::chrono::milliseconds timeout = 10s)
{
    auto outcome = std::make_shared<detail::TaskOutcome<T>>();
    auto collector = detail::collect(std::move(task), outcome);
    if (!waitUntil([&] { return outcome->done; }, timeout))
        throw TaskTimedOut();
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    if constexpr (!std::is_void_v<T>)
        return std::move(*outcome->value);
}

} // namespace testsupport

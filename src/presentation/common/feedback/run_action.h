#pragma once

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class QWidget;

/// What a page does once its write has ended, while the page still lives.
struct ActionReplies {
    /// The write went through; its change notice reloads what shows the record.
    std::function<void()> done;
    /// The write failed and the failure was shown; typically keeps the user's input and
    /// enables the form again.
    std::function<void(std::exception_ptr)> failed;
};

/// The one way a page runs a write: `work` runs at once and finishes on its own. A failure is
/// shown in the one failure text (`SnackBarHelper::showApiError`), then `replies.failed` runs;
/// on success `replies.done` runs. Neither runs once `owner` is gone, and the work itself checks
/// its owner after its own co_awaits.
void runAction(QWidget *owner, std::function<QCoro::Task<void>()> work, ActionReplies replies = {});

/// As above, for a write whose result the page needs (the record created, say).
template <typename Result>
void runAction(QWidget *owner, std::function<QCoro::Task<Result>()> work,
    std::function<void(Result)> done, std::function<void(std::exception_ptr)> failed = {})
{
    auto result = std::make_shared<std::optional<Result>>();
    runAction(
        owner,
        [work = std::move(work), result]() -> QCoro::Task<void> {
            auto running = work();
            result->emplace(co_await std::move(running));
        },
        ActionReplies { .done =
                            [done = std::move(done), result] {
                                if (done && result->has_value())
                                    done(std::move(**result));
                            },
            .failed = std::move(failed) });
}

/// The same for a write that a longer flow goes on from (a picker that closes its sheet once
/// the link is made): awaits `work` and answers whether it went through. A failure is shown in
/// the one failure text, unless `owner` is gone.
QCoro::Task<bool> awaitAction(QWidget *owner, QCoro::Task<void> work);

/// As above, for a step whose result the flow needs; empty when it failed.
template <typename Result>
QCoro::Task<std::optional<Result>> awaitAction(QWidget *owner, QCoro::Task<Result> work)
{
    std::optional<Result> result;
    auto keeping
        = [](QCoro::Task<Result> running, std::optional<Result> *into) -> QCoro::Task<void> {
        into->emplace(co_await std::move(running));
    }(std::move(work), &result);
    auto awaited = awaitAction(owner, std::move(keeping));
    if (!co_await std::move(awaited))
        co_return std::nullopt;
    std::optional<Result> kept = std::move(result);
    co_return kept;
}

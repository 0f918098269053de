/*
 * Runs a page's asynchronous write and routes its outcome: success goes to a callback or a true
 * answer, an exception goes to the snack bar before the caller hears of it. The page is held in a
 * QPointer throughout, because it can be destroyed while the write is suspended.
 */
#include "presentation/common/feedback/run_action.h"

#include "core/tasks/run_for_owner.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include <QPointer>
#include <QWidget>

void runAction(QWidget *owner, std::function<QCoro::Task<void>()> work, ActionReplies replies)
{
    QPointer<QWidget> page(owner);
    auto failed = replies.failed;
    runForOwner(
        owner,
        [page, work = std::move(work), done = std::move(replies.done)]() -> QCoro::Task<void> {
            auto running = work();
            co_await std::move(running);
            if (page && done)
                done();
        },
        [page, failed = std::move(failed)](std::exception_ptr failure) {
            SnackBarHelper::showApiError(page, failure);
            if (failed)
                failed(failure);
        });
}

QCoro::Task<bool> awaitAction(QWidget *owner, QCoro::Task<void> work)
{
    QPointer<QWidget> page(owner);
    try {
        co_await std::move(work);
    } catch (...) {
        // With the page gone, the pointer reads null and nothing is shown, but the waiting flow
        // still gets false.
        SnackBarHelper::showApiError(page, std::current_exception());
        co_return false;
    }
    co_return true;
}

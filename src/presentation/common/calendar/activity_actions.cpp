/*
 * Runs two batch steps through the container's ActivityActionsNotifier and turns a failure thrown
 * there into an ApiActionResult, so the caller checks a result and needs no handler.
 */
#include "presentation/common/calendar/activity_actions.h"

#include "presentation/common/calendar/activity_actions_notifier.h"

#include "state/container.h"

QCoro::Task<ApiActionResult> completeActivity(
    state::Container &scope, QString activityId, bool skipSignOff)
{
    // The container itself is used only here, before the first suspension, and not again once the
    // coroutine resumes.
    const auto actions = scope.notifier(activityActionsProvider);
    try {
        co_await actions->completeActivity(activityId, skipSignOff);
    } catch (...) {
        co_return ApiActionResult::failed(std::current_exception());
    }
    co_return ApiActionResult::ok();
}

QCoro::Task<ApiActionResult> deleteActivities(state::Container &scope, QStringList activityIds)
{
    const auto actions = scope.notifier(activityActionsProvider);
    try {
        co_await actions->deleteActivities(activityIds);
    } catch (...) {
        co_return ApiActionResult::failed(std::current_exception());
    }
    co_return ApiActionResult::ok();
}

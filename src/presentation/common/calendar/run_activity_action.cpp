#include "presentation/common/calendar/run_activity_action.h"

#include "presentation/common/calendar/activity_actions_notifier.h"

#include "state/container.h"

void runActivityAction(QWidget *owner, state::Container &scope,
    std::function<QCoro::Task<>(ActivityActionsNotifier &)> write, ActionReplies replies)
{
    runAction(
        owner,
        [actions = scope.notifier(activityActionsProvider), write]() -> QCoro::Task<> {
            co_await write(*actions);
        },
        std::move(replies));
}

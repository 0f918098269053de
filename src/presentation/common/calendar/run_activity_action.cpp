/*
 * Runs a change to an activity with the shared failure handling, and tells the user how a field
 * step stands. `showFieldStepOutcome` asks `fieldStepWaits` after the step went through, so the
 * queue decides between the waiting notice and the success text.
 */
#include "presentation/common/calendar/run_activity_action.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/field_action_queue.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/field_action_queue_manager.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "state/container.h"

#include <QWidget>

#include <algorithm>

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

bool fieldStepWaits(state::Container &scope, const QString &activityId)
{
    const QList<WaitingFieldAction> waiting
        = scope.read(fieldActionQueueProvider)->waiting(activityId);
    // Queued actions that stand aside do not count: an activity with only such actions, or with
    // none, gives false.
    return std::any_of(waiting.cbegin(), waiting.cend(),
        [](const WaitingFieldAction &each) { return !each.standsAside(); });
}

void showFieldStepOutcome(
    QWidget *owner, state::Container &scope, const QString &activityId, const QString &done)
{
    // The owner may be gone by the time the step ends; then nothing is shown.
    if (!owner)
        return;
    // A step the server has not heard of waits: it is not done yet.
    if (fieldStepWaits(scope, activityId))
        SnackBarHelper::showInfo(owner, texts::fieldActionQueuedNotice(pageTexts(owner)));
    else if (!done.isEmpty())
        SnackBarHelper::showSuccess(owner, done);
}

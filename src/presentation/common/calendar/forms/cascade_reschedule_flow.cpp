/*
 * Works out whether a move to another day takes other activities along, and carries it out if the
 * user agrees. maybeOfferCascade first asks for a preview, opens the dialog when there are
 * followers, gets a reason where one is required, and then sends the same request with the user's
 * choices and dryRun off. Its return value tells the caller whether the activity still has to be
 * moved, so a new exit must choose it with care. The view can go away during a wait and is
 * therefore held in a QPointer.
 */
#include "presentation/common/calendar/forms/cascade_reschedule_flow.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/calendar_requests.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/route_stop.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/forms/cascade_reschedule_dialog.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "state/container.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

const QString kKeepGaps = u"preserve_gaps"_s;

QString apiDate(QDate date)
{
    return date.toString(u"yyyy-MM-dd"_s);
}

} // namespace

QString cascadeTypeName(const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    return activityTypeKeyLabel(l10n, activity.typeKeyOrName());
}

// activity and newTime are taken by value, so the coroutine's frame owns them across the waits;
// scope is a reference and has to outlive them.
QCoro::Task<bool> maybeOfferCascade(ScheduledActivity activity, bool clearTime, QWidget *context,
    QDate newDate, std::optional<QString> newTime, state::Container &scope)
{
    // Clearing the time wins over a new time passed along with it.
    if (clearTime)
        newTime.reset();
    if (!activity.scheduledDate)
        co_return false;
    // A move within the same day, such as to another hour, offers nothing and is left to the
    // caller.
    if (QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate) == newDate)
        co_return false;
    QPointer<QWidget> view = context;
    CascadeRequest request { apiDate(newDate), newTime, kKeepGaps, true, {} };
    const auto actions = scope.notifier(activityActionsProvider);
    std::optional<CascadePlan> plan;
    try {
        auto previewing = actions->previewCascade(activity.id, request);
        plan = co_await std::move(previewing);
    } catch (...) {
        // Without its preview the move goes alone, as it would with nothing following it.
        plan.reset();
    }
    if (!view)
        co_return true;
    if (!plan || !plan->hasFollowers())
        co_return false;
    const CascadeQuestion question { activity.id, cascadeTypeName(pageTexts(view), activity),
        newDate, newTime };
    const std::optional<CascadeRescheduleResult> answer
        = co_await showCascadeRescheduleDialog(view, scope, question, *plan);
    if (!view || !answer)
        co_return true;
    // The user skipped the followers, so the caller goes on with the single move.
    if (!answer->apply)
        co_return false;
    // The move of the whole chain needs the reason the company asks for, as a single move does.
    const std::optional<QString> reason = co_await askRescheduleReasonIfRequired(view, scope);
    if (!view || !reason)
        co_return true;
    // The previewed request is reused, so the day and time applied are those the user was shown.
    request.mode = answer->mode;
    request.includeConfirmedIds = answer->includeConfirmedIds;
    request.changeReason = *reason;
    request.dryRun = false;
    auto applying = awaitAction(view, actions->applyCascade(activity.id, request));
    // Without a count the success message is left out, but the move still counts as dealt with.
    // The count covers the followers alone, so the moved activity is added: 3 followers read as 4.
    const std::optional<int> followers = co_await std::move(applying);
    if (view && followers)
        SnackBarHelper::showSuccess(
            view, texts::cascadeRescheduledCount(AppLocalizations::of(view), *followers + 1));
    co_return true;
}

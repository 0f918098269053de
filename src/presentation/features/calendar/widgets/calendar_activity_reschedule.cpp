/*
 * Coroutines that carry a move or a resize of an activity to the notifier behind
 * activityActionsProvider. A move passes the cascade offer, then the reason prompt, then the
 * booking, and any of the first two can end it. The scope is held by reference across the awaits,
 * so it has to outlive them.
 */
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "data/models/calendar/calendar_requests.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/forms/cascade_reschedule_flow.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

QCoro::Task<> applyCalendarActivityReschedule(QWidget *context, state::Container &scope,
    ScheduledActivity activity, QDate newDate, std::optional<QString> newTime, bool clearTime)
{
    // The widget can be destroyed while a dialog is open, so each await before further use of the
    // view is followed by a test of this pointer.
    QPointer<QWidget> view = context;
    const bool handled
        = co_await maybeOfferCascade(activity, clearTime, view, newDate, newTime, scope);
    if (handled || !view)
        co_return;
    // An empty optional ends the move without a request; an empty string still counts as an
    // answer.
    const std::optional<QString> reason = co_await askRescheduleReasonIfRequired(view, scope);
    if (!reason || !view)
        co_return;
    const ActivityReschedule move { newDate.toString(u"yyyy-MM-dd"_s), newTime, clearTime,
        *reason };
    const auto actions = scope.notifier(activityActionsProvider);
    // The callback may run more than once, so it copies the move and changes only the force flag
    // of that copy.
    auto booking = bookPastWarnings(view, [actions, id = activity.id, move](bool force) {
        ActivityReschedule sent = move;
        sent.force = force;
        return actions->rescheduleActivity(id, sent);
    });
    if (co_await std::move(booking) && view)
        SnackBarHelper::showSuccess(view, texts::activityRescheduled(AppLocalizations::of(view)));
}

int resizedLength(int oldMinutes, int deltaMinutes)
{
    // Dividing by 15.0 keeps the fraction for rounding: 60 + 8 gives 4.53, so 75 minutes, while 60
    // + 7 gives 4.47 and stays at 60.
    const auto snapped = std::lround((oldMinutes + deltaMinutes) / 15.0) * 15;
    return int(std::clamp<long>(snapped, 15, 1440));
}

QCoro::Task<> saveActivityLength(
    QWidget *context, state::Container &scope, QString activityId, int oldMinutes, int deltaMinutes)
{
    const int length = resizedLength(oldMinutes, deltaMinutes);
    if (length == oldMinutes)
        co_return;
    Json changes = Json::object();
    changes["duration_minutes"] = length;
    const auto actions = scope.notifier(activityActionsProvider);
    auto saving = awaitAction(context, actions->updateActivity(activityId, changes));
    co_await std::move(saving);
}

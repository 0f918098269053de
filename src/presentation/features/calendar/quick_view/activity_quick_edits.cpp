/*
 * Runs the small edits of one activity (schedule, notes, participants) and makes the texts for its
 * schedule label and call link. An edit opens a sheet or picker, waits for the answer and sends
 * the changes through the activity actions; the JSON built here holds only the fields to change.
 * The view sits in a QPointer across the waits, because it can be destroyed meanwhile, and the
 * edit then stops. The container is held by reference and must outlive the edit.
 */
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"

#include "data/labels/calendar_labels.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/calendar/calendar_data_provider.h"
#include "presentation/common/calendar/calendar_date_text.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/features/calendar/activity_detail/activity_notes_editor.h"
#include "presentation/features/calendar/quick_view/schedule_info_sheet.h"
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "state/container.h"

#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Converts by way of the ISO text. Without a scheduled day the result is a null date, so the
// callers test scheduledDate first.
QDate activityDayOf(const ScheduledActivity &activity)
{
    if (!activity.scheduledDate)
        return {};
    return QDate::fromString(activity.scheduledDate->toIsoDate(), Qt::ISODate);
}

// The update sent from `view`: a success says so, a failure shows the one failure text.
void sendUpdate(QWidget *view, state::Container &scope, QString activityId, Json changes)
{
    const auto actions = scope.notifier(activityActionsProvider);
    runAction(view,
        [actions, activityId, changes]() -> QCoro::Task<> {
            co_await actions->updateActivity(activityId, changes);
        },
        { .done = [view = QPointer<QWidget>(view)] {
            SnackBarHelper::showSuccess(view, texts::activityUpdated(AppLocalizations::of(view)));
        } });
}

// A new length, once more with `force_schedule` when the user accepts the calendar's warnings.
// False when it did not save; a failure other than declining says so.
QCoro::Task<bool> saveQuickDuration(
    QPointer<QWidget> view, state::Container &scope, QString activityId, int minutes)
{
    const auto actions = scope.notifier(activityActionsProvider);
    // Each attempt builds its changes anew, so the force flag is in the body only when that
    // attempt asks for it.
    auto booking = bookPastWarnings(view, [actions, activityId, minutes](bool force) {
        Json changes = Json::object();
        changes["duration_minutes"] = minutes;
        if (force)
            changes["force_schedule"] = true;
        return actions->updateActivity(activityId, changes);
    });
    const bool saved = co_await std::move(booking);
    // Also false when the view went away during the save, so true tells the caller that it may go
    // on using the view.
    co_return saved &&view;
}

} // namespace

// Gives the plain schedule word when neither day nor time is set. The length appears only beside a
// time: a day alone gives one part, while a time without a stored length gives the time and 60
// minutes.
QString quickScheduleLabel(const AppLocalizations &l10n, const ScheduledActivity &activity)
{
    if (!activity.scheduledDate && !activity.scheduledTime)
        return texts::schedule(l10n);
    QStringList parts;
    if (activity.scheduledDate)
        parts.append(calendarDateText(l10n, activityDayOf(activity), u"MMMd"_s));
    if (activity.scheduledTime) {
        // The bare start time stands in when there is no range to show.
        parts.append(activityTimeRange(activity).value_or(*activity.scheduledTime));
        parts.append(QString::number(activity.durationMinutes.value_or(60)) + u" "_s
            + texts::minutesAbbr(l10n));
    }
    return parts.join(u" · "_s);
}

// Keeps the digits 0 to 9 and plus signs, so "+1 (23) 45-6" becomes "tel:+123456"; a text with
// none of them gives just "tel:".
QUrl quickViewCallLink(const QString &phone)
{
    QString digits;
    for (const QChar c : phone) {
        if ((c >= u'0' && c <= u'9') || c == u'+')
            digits.append(c);
    }
    return QUrl(u"tel:"_s + digits);
}

// Writes up to two changes in order, day and time first and the length after. The activity is
// taken by value, so the coroutine still has the old values to compare with after the sheet
// closes.
QCoro::Task<> quickEditSchedule(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    // An undated activity opens the sheet on the user's today. It still counts as undated in the
    // comparison below, so accepting that day is a change and gets written.
    const QDate day = activity.scheduledDate ? activityDayOf(activity) : userToday(scope);
    const std::optional<int> duration
        = activity.durationMinutes ? std::optional(int(*activity.durationMinutes)) : std::nullopt;
    const std::optional<ScheduleInfoResult> result
        = co_await showScheduleInfoSheet(context, day, duration, activity.scheduledTime);
    if (!result || !view)
        co_return;
    const bool sameDay = activity.scheduledDate && activityDayOf(activity) == result->scheduledDate;
    const bool sameTime = activity.scheduledTime == result->scheduledTime;
    if (!sameDay || !sameTime) {
        co_await applyCalendarActivityReschedule(view, scope, activity, result->scheduledDate,
            result->scheduledTime, !result->scheduledTime.has_value());
        if (!view)
            co_return;
    }
    // A missing length counts as 60, as in the label: no stored length and an answer of 60 write
    // nothing, while a stored 45 and an answer of 60 save 60.
    if (result->durationMinutes != activity.durationMinutes.value_or(60)) {
        const bool saved
            = co_await saveQuickDuration(view, scope, activity.id, result->durationMinutes);
        if (!saved || !view)
            co_return;
    }
    if (sameDay && sameTime) {
        // Kept: nothing may have been written, and the user still expects a fresh calendar.
        scope.invalidate(calendarDataProvider);
        SnackBarHelper::showSuccess(view, texts::activityUpdated(AppLocalizations::of(view)));
    }
}

QCoro::Task<> quickEditNotes(QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    const std::optional<QString> edited
        = co_await askActivityNotes(context, activity.notes.value_or(QString()));
    // No value ends the edit here, but an empty text is an answer and is sent as an empty string.
    if (!edited || !view)
        co_return;
    Json changes = Json::object();
    changes["notes"] = edited->toStdString();
    sendUpdate(view, scope, activity.id, changes);
}

void quickAssignParticipants(QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    if (!context)
        return;
    QList<int> selected;
    for (const User &user : activity.assignees()) {
        // toInt() gives 0 for an id that is not a number, so such a user is not preselected.
        const int id = user.id.toInt();
        if (id > 0)
            selected.append(id);
    }
    QPointer<QWidget> view = context;
    // The callback needs its own copy of the id, since the activity parameter ends with this
    // function.
    const QString activityId = activity.id;
    showParticipantsPicker(context, scope, AppLocalizations::of(context), activity.typeKeyOrName(),
        activity.companyId, selected,
        [view, &scope, activityId](const std::optional<QList<int>> &chosen) {
            if (!chosen || !view)
                return;
            Json changes = Json::object();
            // Starting from an explicit array makes an empty choice go out as [] and not as null.
            changes["participant_ids"] = Json::array();
            for (const int id : *chosen)
                changes["participant_ids"].push_back(id);
            // With nobody chosen the assignee is cleared as well: participant_ids is [] and
            // assigned_to is null. Choosing 4 and 7 sends only participant_ids [4, 7] and leaves
            // assigned_to out of the update.
            if (chosen->isEmpty())
                changes["assigned_to"] = nullptr;
            sendUpdate(view, scope, activityId, changes);
        });
}

/*
 * Changes one thing about an activity: its start time, its day or its confirmation. The two
 * pickers share a path: work out the starting value, wait for the dialog, stop if it was
 * cancelled, the page is gone or the choice equals what is stored, then pass day and time together
 * to the calendar's reschedule step. Removing the confirmation goes through runAction instead.
 */
#include "presentation/features/calendar/activity_detail/activity_quick_edit.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/activity_workload_catalog_quote.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/activity_actions_notifier.h"
#include "presentation/common/feedback/run_action.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/settings/user_clock.h"
#include "presentation/common/widgets/dialogs/dialog_answer.h"
#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "ui/pickers/date_picker.h"
#include "ui/pickers/time_picker.h"

#include <QPointer>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// The day is read back from the moment's ISO date text, so no zone conversion happens here. Text
// that is not such a date gives an invalid QDate.
QDate pickedDayOf(const DateTime &moment)
{
    return QDate::fromString(moment.toIsoDate(), Qt::ISODate);
}

ui::PickerTexts pickerTexts(const AppLocalizations &l10n, const QString &title)
{
    return { title, texts::confirm(l10n), texts::cancel(l10n) };
}

} // namespace

// Seconds are ignored: "14:30:00" gives 14:30. A part that is not a number falls back alone, so
// "xx:15" gives 08:15, while "25:10" is no valid time and gives 08:00 as a whole.
QTime quickPickStartTime(const std::optional<QString> &scheduledTime)
{
    const QStringList parts = scheduledTime.value_or(QString()).split(u':');
    if (parts.size() < 2)
        return QTime(8, 0);
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).toInt(&hourOk);
    const int minute = parts.at(1).toInt(&minuteOk);
    const QTime time(hourOk ? hour : 8, minuteOk ? minute : 0);
    return time.isValid() ? time : QTime(8, 0);
}

std::pair<QDate, QDate> quickPickDateRange(QDate initial, QDate today)
{
    // Starts at the activity's own day when that is past, so the picker can open on it: for the
    // 3rd with today the 10th, the range begins on the 3rd.
    return { std::min(initial, today), today.addDays(730) };
}

QCoro::Task<> quickPickActivityTime(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    const AppLocalizations l10n = AppLocalizations::of(context);
    auto answering = answerOf<std::optional<QTime>>(
        new ui::TimePicker(pickerTexts(l10n, texts::selectTime(l10n)),
            quickPickStartTime(activity.scheduledTime), context),
        whenAccepted([](const ui::TimePicker &view) { return view.selectedTime(); }));
    const std::optional<QTime> picked = co_await std::move(answering);
    if (!picked || !view)
        co_return;
    const QString time = picked->toString(u"HH:mm"_s);
    // A prefix test, because the stored time may carry seconds: picking 14:30 over "14:30:00"
    // changes nothing and sends nothing.
    if (activity.scheduledTime && activity.scheduledTime->startsWith(time))
        co_return;
    const QDate day
        = activity.scheduledDate ? pickedDayOf(*activity.scheduledDate) : userToday(scope);
    const std::optional<QString> newTime = time;
    co_await applyCalendarActivityReschedule(view, scope, activity, day, newTime);
}

QCoro::Task<> quickPickActivityDate(
    QWidget *context, state::Container &scope, ScheduledActivity activity)
{
    QPointer<QWidget> view = context;
    const AppLocalizations l10n = AppLocalizations::of(context);
    const QDate today = userToday(scope);
    const QDate initial = activity.scheduledDate ? pickedDayOf(*activity.scheduledDate) : today;
    auto *picker = new ui::DatePicker(pickerTexts(l10n, texts::selectDate(l10n)), initial, context);
    const auto [first, last] = quickPickDateRange(initial, today);
    picker->setRange(first, last);
    picker->setObjectName(u"quickDatePicker"_s);
    auto answering = answerOf<std::optional<QDate>>(
        picker, whenAccepted([](const ui::DatePicker &view) { return view.selectedDate(); }));
    const std::optional<QDate> picked = co_await std::move(answering);
    if (!picked || !view)
        co_return;
    if (activity.scheduledDate && pickedDayOf(*activity.scheduledDate) == *picked)
        co_return;
    const std::optional<QString> newTime = activity.scheduledTime;
    // The time goes along unchanged, and the last argument is true when the activity has none.
    co_await applyCalendarActivityReschedule(
        view, scope, activity, *picked, newTime, !activity.scheduledTime);
}

// Does not await runAction, so a caller that has awaited this must not take the confirmation as
// already removed.
QCoro::Task<> toggleActivityConfirmation(
    QWidget *context, state::Container &scope, QString activityId)
{
    runAction(context,
        [actions = scope.notifier(activityActionsProvider), activityId]() -> QCoro::Task<> {
            co_await actions->unconfirmActivity(activityId);
        },
        { .done = [context] {
            SnackBarHelper::showSuccess(
                context, texts::activityUnconfirmedSuccess(AppLocalizations::of(context)));
        } });
    co_return;
}

#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "core/errors/error_messages.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/calendar/forms/cascade_reschedule_flow.h"
#include "presentation/common/calendar/forms/reschedule_reason_dialog.h"
#include "presentation/common/calendar/forms/schedule_warning_dialog.h"
#include "presentation/common/feedback/snack_bar_helper.h"

#include "http/failure.h"
#include "state/container.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace { } // namespace

QCoro::Task<> applyCalendarActivityReschedule(QWidget *context, state::Container &scope,
    ScheduledActivity activity, QDate newDate, std::optional<QString> newTime, bool clearTime)
{
    QPointer<QWidget> view = context;
    const bool handled
        = co_await maybeOfferCascade(activity, clearTime, view, newDate, newTime, scope);
    if (handled || !view)
        co_return;
    const std::optional<QString> reason = co_await askRescheduleReasonIfRequired(view, scope);
    if (!reason || !view)
        co_return;
    ActivityReschedule move { newDate.toString(u"yyyy-MM-dd"_s), newTime, clearTime, *reason };
    for (;;) {
        const UpdateActivityResult result = co_await rescheduleActivity(scope, activity.id, move);
        if (!view)
            co_return;
        const AppLocalizations l10n = AppLocalizations::of(view);
        if (result.success) {
            SnackBarHelper::showSuccess(view, texts::activityRescheduled(l10n));
            co_return;
        }
        if (!result.calendarWarning) {
            SnackBarHelper::showError(
                view, result.message.value_or(texts::errorRescheduling(l10n)));
            co_return;
        }
        const bool force = co_await showScheduleWarningDialog(view, result.warnings);
        if (!force || !view)
            co_return;
        move.force = true;
    }
}

int resizedLength(int oldMinutes, int deltaMinutes)
{
    const auto snapped = std::lround((oldMinutes + deltaMinutes) / 15.0) * 15;
    return int(std::clamp<long>(snapped, 15, 1440));
}

QCoro::Task<> saveActivityLength(
    QWidget *context, state::Container &scope, QString activityId, int oldMinutes, int deltaMinutes)
{
    const int length = resizedLength(oldMinutes, deltaMinutes);
    if (length == oldMinutes)
        co_return;
    QPointer<QWidget> view = context;
    try {
        const auto repository = scope.read(calendarDatasourceProvider);
        Json changes = Json::object();
        changes["duration_minutes"] = length;
        co_await repository->updateActivity(activityId, changes);
    } catch (...) {
        if (view)
            SnackBarHelper::showError(view, texts::errorOccurred(AppLocalizations::of(view)));
    }
}

#include "presentation/features/calendar/widgets/calendar_activity_reschedule.h"

#include "core/errors/error_messages.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/calendar/calendar_repository.h"
#include "data/repositories/calendar/calendar_repository_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_actions.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/features/calendar/widgets/cascade_reschedule_flow.h"
#include "presentation/features/calendar/widgets/reschedule_reason_dialog.h"
#include "presentation/features/calendar/widgets/schedule_warning_dialog.h"

#include "http/failure.h"
#include "state/container.h"

#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <cmath>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QStringList warningLines(const Json &body)
{
    QStringList lines;
    const auto errors = body.find("errors");
    if (errors != body.end() && errors->is_object()) {
        for (const auto &[key, value] : errors->items()) {
            if (!value.is_array())
                continue;
            for (const Json &line : value) {
                if (line.is_string())
                    lines.append(QString::fromStdString(line.get<std::string>()));
            }
        }
    }
    const auto message = body.find("message");
    if (lines.isEmpty() && message != body.end() && message->is_string()
        && !message->get<std::string>().empty())
        lines.append(QString::fromStdString(message->get<std::string>()));
    return lines;
}

QCoro::Task<UpdateActivityResult> rescheduleActivity(
    QPointer<QWidget> view, state::Container &scope, QString activityId, ActivityReschedule move)
{
    try {
        const auto repository = scope.read(calendarRepositoryProvider);
        co_await repository->rescheduleActivity(activityId, move);
        co_return UpdateActivityResult { .success = true };
    } catch (...) {
        qDebug().noquote() << u"rescheduleActivity error: "_s
                + friendlyErrorMessage(std::current_exception());
        UpdateActivityResult result = updateResultOf(std::current_exception());
        if (!result.calendarWarning && view)
            result.message
                = apiErrorUserMessage(std::current_exception(), AppLocalizations::of(view));
        co_return result;
    }
}

} // namespace

UpdateActivityResult updateResultOf(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &http) {
        const auto &response = http.response();
        if (response && response->statusCode == 422 && response->data.is_object()
            && response->data.value("calendar_warning", false) == true)
            return { .calendarWarning = true, .warnings = warningLines(response->data) };
    } catch (...) {
        return { .message = friendlyErrorMessage(failure) };
    }
    return { .message = friendlyErrorMessage(failure) };
}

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
        const UpdateActivityResult result
            = co_await rescheduleActivity(view, scope, activity.id, move);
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
        const auto repository = scope.read(calendarRepositoryProvider);
        Json changes = Json::object();
        changes["duration_minutes"] = length;
        co_await repository->updateActivity(activityId, changes);
    } catch (...) {
        if (view)
            SnackBarHelper::showError(view, texts::errorOccurred(AppLocalizations::of(view)));
    }
}

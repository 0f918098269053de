/*
 * Sends changes to activities through the calendar data source and turns each outcome into a
 * result value, so that callers need not catch exceptions from the request. A failed general
 * update or reschedule goes through updateResultOf(), which separates a calendar warning from an
 * ordinary error. Notes and cascades skip that step and report a message or, for the preview, no
 * plan at all. The scope is used before the request is awaited, while ids and payloads are taken
 * by value and so live on in the coroutine.
 */
#include "presentation/common/calendar/activity_updates.h"

#include "core/errors/error_messages.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/cascade_plan.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"

#include "http/failure.h"
#include "state/container.h"

#include <QDebug>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Collects the strings in the arrays under "errors" and skips values of other kinds. The "message"
// is used only if that gives nothing: {"errors": {"a": ["x", "y"], "b": "z"}, "message": "m"}
// yields x and y, and without "errors" it yields m.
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

// An exception_ptr can be inspected only by rethrowing it, so the failure must not be null.
// Anything other than an http::Failure is no warning.
bool isCalendarWarning(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &http) {
        const auto &response = http.response();
        // The order of the tests matters: the response may be absent, and value() throws on JSON
        // that is not an object. Such a throw would leave this function, since the catch (...)
        // below does not cover its sibling handler. The flag must be the boolean true; 1 or "true"
        // does not count.
        return response && response->statusCode == 422 && response->data.is_object()
            && response->data.value("calendar_warning", Json()) == Json(true);
    } catch (...) {
        return false;
    }
}

// Without current localizations there is no text, so the result then reports a failure with no
// message.
std::optional<QString> activityUpdateErrorMessage(const std::exception_ptr &failure)
{
    const std::optional<AppLocalizations> l10n = AppLocalizations::current();
    if (!l10n)
        return std::nullopt;
    return apiErrorUserMessage(failure, *l10n);
}

} // namespace

// The second rethrow is there to reach the response body again. isCalendarWarning() has already
// shown that the failure is an http::Failure with a response, so reading its data needs no further
// check.
UpdateActivityResult updateResultOf(const std::exception_ptr &failure)
{
    if (isCalendarWarning(failure)) {
        try {
            std::rethrow_exception(failure);
        } catch (const http::Failure &http) {
            return { .calendarWarning = true, .warnings = warningLines(http.response()->data) };
        }
    }
    return { .message = activityUpdateErrorMessage(failure) };
}

QCoro::Task<UpdateActivityResult> updateActivity(
    state::Container &scope, QString activityId, Json changes)
{
    try {
        const auto repository = scope.read(calendarDatasourceProvider);
        co_await repository->updateActivity(activityId, changes);
        co_return UpdateActivityResult { .success = true };
    } catch (...) {
        co_return updateResultOf(std::current_exception());
    }
}

QCoro::Task<UpdateActivityResult> updateActivityNotes(state::Container &scope, QString activityId,
    std::optional<QString> notes, std::optional<QString> internalNotes)
{
    // With neither note given there is nothing to send, and this counts as success. A note that is
    // present but empty is still sent.
    if (!notes && !internalNotes)
        co_return UpdateActivityResult { .success = true };
    try {
        const auto repository = scope.read(calendarDatasourceProvider);
        co_await repository->updateActivityNotes(activityId, notes, internalNotes);
        co_return UpdateActivityResult { .success = true };
    } catch (...) {
        co_return UpdateActivityResult { .message
            = activityUpdateErrorMessage(std::current_exception()) };
    }
}

QCoro::Task<UpdateActivityResult> rescheduleActivity(
    state::Container &scope, QString activityId, ActivityReschedule move)
{
    try {
        const auto repository = scope.read(calendarDatasourceProvider);
        co_await repository->rescheduleActivity(activityId, move);
        co_return UpdateActivityResult { .success = true };
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        // A calendar warning is an answer for the user to act on, so only other failures are
        // logged.
        if (!isCalendarWarning(failure))
            qDebug().noquote() << u"rescheduleActivity error: "_s + friendlyErrorMessage(failure);
        co_return updateResultOf(failure);
    }
}

QCoro::Task<std::optional<CascadePlan>> rescheduleCascadePreview(
    state::Container &scope, QString activityId, CascadeRequest request)
{
    // Overrides whatever the caller set, so a preview always asks for a dry run;
    // rescheduleCascadeApply() forces the opposite. The request is a copy, so the caller can pass
    // the same one to both.
    request.dryRun = true;
    try {
        const auto repository = scope.read(calendarDatasourceProvider);
        co_return co_await repository->rescheduleCascade(activityId, request);
    } catch (...) {
        qDebug().noquote() << u"rescheduleCascadePreview error: "_s
                + friendlyErrorMessage(std::current_exception());
        // The reason for the failure goes only to the debug log; the caller just learns that there
        // is no plan.
        co_return std::nullopt;
    }
}

QCoro::Task<CascadeApplyResult> rescheduleCascadeApply(
    state::Container &scope, QString activityId, CascadeRequest request)
{
    request.dryRun = false;
    try {
        const auto repository = scope.read(calendarDatasourceProvider);
        const CascadePlan plan = co_await repository->rescheduleCascade(activityId, request);
        // The count comes from the plan returned by the server, not from an earlier preview: a
        // plan with three changes gives appliedFollowers = 3.
        co_return CascadeApplyResult { .appliedFollowers = int(plan.changes.size()),
            .success = true };
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        qDebug().noquote() << u"rescheduleCascadeApply error: "_s + friendlyErrorMessage(failure);
        co_return CascadeApplyResult { .errorMessage = activityUpdateErrorMessage(failure) };
    }
}

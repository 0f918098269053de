/*
 * Turns reminder calls into HTTP requests and reads the replies back into models. Each method
 * wraps its request in a lambda coroutine, hands it to apiCall and awaits the result. The lambdas
 * capture the method's parameters by reference. Those parameters are taken by value and live in
 * the method's own coroutine frame, so the references hold only because the method awaits the call
 * before it returns.
 */
#include "data/datasources/projects/reminders_datasource.h"

#include "core/network/api_client.h"
#include "data/datasources/api_constants.h"
#include "data/datasources/projects/projects_api.h"
#include "data/datasources/requests/request_values.h"
#include "data/models/projects/deadline_reminder.h"
#include "data/wire/given.h"
#include "data/wire/reply_shapes.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Leaves out the update's id, which goes into the path instead. The time is put in only when
// given, so a reminder for a whole day sends no remind_time member.
Json reminderBody(const ReminderUpdate &update)
{
    Json body = Json::object();
    body["title"] = update.title;
    body["message"] = update.message;
    body["remind_date"] = crmvalues::plainDate(update.remindDate);
    given::put(body, "remind_time", update.remindTime);
    body["channels"] = jsonio::write(update.channels);
    return body;
}

// Shared by the update and the reschedule, which both look for the changed reminder under the name
// "reminder".
DeadlineReminder readReminder(const Json &body)
{
    return DeadlineReminder::fromJson(replyshape::namedRecord(body, "reminder"));
}

} // namespace

RemindersDataSource::RemindersDataSource(std::shared_ptr<ApiClient> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<DeadlineReminder>> RemindersDataSource::getReminders(
    std::optional<QString> status, std::optional<QString> type)
{
    auto call = apiCall([this, &status, &type]() -> QCoro::Task<QList<DeadlineReminder>> {
        const QString path = projectsapi::reminders.path();
        // The page is fixed at 1, and a filter joins the query only when it is given. With a
        // status and no type, the query holds two pairs: page and status.
        http::Query pairs { { u"page"_s, u"1"_s } };
        if (status)
            pairs.append({ u"status"_s, *status });
        if (type)
            pairs.append({ u"type"_s, *type });
        const http::Response response = co_await _client->get(path, pairs);
        co_return replyshape::readEach(
            replyshape::dataListOrEmpty(response.data), DeadlineReminder::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<DeadlineReminder> RemindersDataSource::updateReminder(ReminderUpdate update)
{
    auto call = apiCall([this, &update]() -> QCoro::Task<DeadlineReminder> {
        const QString path = ApiConstants::reminderById(update.id);
        const Json body = reminderBody(update);
        const http::Response response = co_await _client->put(path, body);
        co_return readReminder(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<DeadlineReminder> RemindersDataSource::rescheduleReminder(
    QString id, DateTime remindDate)
{
    auto call = apiCall([this, &id, &remindDate]() -> QCoro::Task<DeadlineReminder> {
        const QString path = ApiConstants::reminderReschedule(id);
        // The nested braces make one key and value pair, so this is an object with the single
        // member remind_date, not an array.
        const Json body { { "remind_date", crmvalues::plainDate(remindDate) } };
        const http::Response response = co_await _client->post(path, body);
        co_return readReminder(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> RemindersDataSource::cancelReminder(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::reminderCancel(id);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> RemindersDataSource::deleteReminder(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        // The path is the one updateReminder writes to; here the HTTP method alone makes it a
        // deletion.
        const QString path = ApiConstants::reminderById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<DailySummary> RemindersDataSource::getDailySummary()
{
    auto call = apiCall([this]() -> QCoro::Task<DailySummary> {
        const QString path = projectsapi::reminderSummary.path();
        const http::Response response = co_await _client->get(path);
        co_return DailySummary::fromJson(replyshape::dataObjectOrBody(response.data));
    });
    co_return co_await std::move(call);
}

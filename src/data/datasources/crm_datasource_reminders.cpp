#include "data/datasources/crm_datasource.h"

#include "core/constants/api_constants.h"
#include "core/network/api_client.h"
#include "data/datasources/crm_body_members.h"
#include "data/datasources/crm_replies.h"
#include "data/datasources/reply_members.h"
#include "data/models/deadline_reminder.h"
#include "data/models/project_type.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

Json projectTypeBody(const ProjectTypeFields &type)
{
    Json body = Json::object();
    body["name"] = type.name;
    crmbody::putGiven(body, "icon", type.icon);
    crmbody::putGiven(body, "color", type.color);
    return body;
}

Json reminderBody(const ReminderUpdate &update)
{
    Json body = Json::object();
    body["title"] = update.title;
    body["message"] = update.message;
    body["remind_date"] = crmreply::dateText(update.remindDate);
    crmbody::putGiven(body, "remind_time", update.remindTime);
    body["channels"] = jsonio::write(update.channels);
    return body;
}

DeadlineReminder readReminder(const Json &body)
{
    return DeadlineReminder::fromJson(crmreply::namedRecord(body, "reminder"));
}

} // namespace

QCoro::Task<QList<ProjectType>> CrmDataSource::getProjectTypes()
{
    auto call = apiCall([this]() -> QCoro::Task<QList<ProjectType>> {
        const QString path = u"/project-types"_s;
        const http::Response response = co_await _client->get(path);
        co_return replymembers::readEach(
            replymembers::dataListOrEmpty(response.data), ProjectType::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<QList<DeadlineReminder>> CrmDataSource::getReminders(
    std::optional<QString> status, std::optional<QString> type)
{
    auto call = apiCall([this, &status, &type]() -> QCoro::Task<QList<DeadlineReminder>> {
        const QString path = u"/reminders"_s;
        http::Query pairs { { u"page"_s, u"1"_s } };
        if (status)
            pairs.append({ u"status"_s, *status });
        if (type)
            pairs.append({ u"type"_s, *type });
        const http::Response response = co_await _client->get(path, pairs);
        co_return replymembers::readEach(
            replymembers::dataListOrEmpty(response.data), DeadlineReminder::fromJson);
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectType> CrmDataSource::createProjectType(ProjectTypeFields type)
{
    auto call = apiCall([this, &type]() -> QCoro::Task<ProjectType> {
        const QString path = u"/project-types"_s;
        const Json body = projectTypeBody(type);
        const http::Response response = co_await _client->post(path, body);
        co_return ProjectType::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<ProjectType> CrmDataSource::updateProjectType(QString id, ProjectTypeFields type)
{
    auto call = apiCall([this, &id, &type]() -> QCoro::Task<ProjectType> {
        const QString path = ApiConstants::projectTypeById(id);
        const Json body = projectTypeBody(type);
        const http::Response response = co_await _client->put(path, body);
        co_return ProjectType::fromJson(replymembers::dataOrBody(response.data));
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::reorderProjectTypes(QStringList ids)
{
    auto call = apiCall([this, &ids]() -> QCoro::Task<void> {
        const QString path = u"/project-types/reorder"_s;
        const Json body { { "ids", jsonio::write(ids) } };
        co_await _client->post(path, body);
    });
    co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::deleteProjectType(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::projectTypeById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

QCoro::Task<DeadlineReminder> CrmDataSource::updateReminder(ReminderUpdate update)
{
    auto call = apiCall([this, &update]() -> QCoro::Task<DeadlineReminder> {
        const QString path = ApiConstants::reminderById(update.id);
        const Json body = reminderBody(update);
        const http::Response response = co_await _client->put(path, body);
        co_return readReminder(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<DeadlineReminder> CrmDataSource::rescheduleReminder(QString id, DateTime remindDate)
{
    auto call = apiCall([this, &id, &remindDate]() -> QCoro::Task<DeadlineReminder> {
        const QString path = ApiConstants::reminderReschedule(id);
        const Json body { { "remind_date", crmreply::dateText(remindDate) } };
        const http::Response response = co_await _client->post(path, body);
        co_return readReminder(response.data);
    });
    co_return co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::cancelReminder(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::reminderCancel(id);
        co_await _client->post(path);
    });
    co_await std::move(call);
}

QCoro::Task<void> CrmDataSource::deleteReminder(QString id)
{
    auto call = apiCall([this, &id]() -> QCoro::Task<void> {
        const QString path = ApiConstants::reminderById(id);
        co_await _client->deleteRequest(path);
    });
    co_await std::move(call);
}

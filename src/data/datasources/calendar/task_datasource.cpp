/*
 * Sends the requests for tasks, their photos and their comments, and reads the replies into
 * models. The status methods (complete, reopen, dismiss, snooze) are thin layers over updateTask,
 * so a change to how it sends or reads a task reaches all of them. Creating a task and uploading
 * photos can carry an idempotency key, which goes into the headers passed to idempotentWrite. No
 * task is kept between calls; methods that change one answer the task as the reply gives it.
 */
#include "data/datasources/calendar/task_datasource.h"

#include "core/utils/json/json_io.h"
#include "data/datasources/calendar/calendar_api.h"
#include "data/datasources/datasource_request.h"
#include "data/models/calendar/task.h"
#include "data/models/calendar/task_comment.h"
#include "data/wire/reply_shapes.h"

#include "http/client.h"
#include "http/form_data.h"

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

http::Query taskListQuery(const QString &status, const TaskListFilter &filter)
{
    // The page is always the first, so `perPage` is the caller's only control over how much of the
    // list is asked for.
    http::Query query { { u"page"_s, u"1"_s }, { u"per_page"_s, QString::number(filter.perPage) },
        { u"status"_s, status } };
    if (filter.projectId)
        query.append({ u"project_id"_s, *filter.projectId });
    // Flags are sent only when true; a false one is absent rather than "false". Status "pending"
    // with perPage 50 and `all` set gives page=1, per_page=50, status=pending, all=true.
    if (filter.createdByMe)
        query.append({ u"created_by_me"_s, u"true"_s });
    if (filter.all)
        query.append({ u"all"_s, u"true"_s });
    if (filter.followUps)
        query.append({ u"follow_ups"_s, u"true"_s });
    return query;
}

QList<Task> readTaskList(const Json &body)
{
    // This list is read with pageDataList because the request is paged; the requested and today
    // lists go through readRecordList instead.
    return replyshape::readEach<Task>(replyshape::pageDataList(body));
}

Json statusChange(const QString &status)
{
    // Holds the status alone, so that a patch made from it names no other field of the task. A
    // caller may add keys before sending, as snoozeTask does.
    Json change = Json::object();
    change["status"] = status.toStdString();
    return change;
}

} // namespace

TaskDatasource::TaskDatasource(std::shared_ptr<http::Client> client)
    : _client(std::move(client))
{ }

QCoro::Task<QList<Task>> TaskDatasource::getTasks(QString status, TaskListFilter filter)
{
    auto fetching = _client->get(calendarapi::tasks.path(), taskListQuery(status, filter));
    const http::Response response = co_await std::move(fetching);
    co_return readTaskList(response.data);
}

QCoro::Task<QList<Task>> TaskDatasource::getRequestedTasks()
{
    auto fetching = _client->get(calendarapi::requestedTasks.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<Task>(response.data);
}

QCoro::Task<QList<Task>> TaskDatasource::getTodayTasks()
{
    auto fetching = _client->get(calendarapi::todayTasks.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<Task>(response.data);
}

QCoro::Task<TaskStats> TaskDatasource::getStats()
{
    auto fetching = _client->get(calendarapi::taskStats.path());
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecord<TaskStats>(response.data);
}

QCoro::Task<Task> TaskDatasource::getTask(QString taskId)
{
    auto fetching = _client->get(calendarapi::taskById.path(taskId));
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecord<Task>(response.data);
}

QCoro::Task<Task> TaskDatasource::createTask(Json fields, QByteArray idempotencyKey)
{
    http::Headers key;
    // An empty key sets no header, but the post still goes through idempotentWrite, then with
    // empty headers.
    if (!idempotencyKey.isEmpty())
        key.set("Idempotency-Key", idempotencyKey);
    auto posting
        = _client->post(calendarapi::tasks.path(), fields, http::Query {}, idempotentWrite(key));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Task>(response.data);
}

QCoro::Task<Task> TaskDatasource::updateTask(QString taskId, Json changes)
{
    // `changes` is sent as given, so the caller decides which fields it touches by which keys it
    // puts in.
    auto patching = _client->patch(calendarapi::taskById.path(taskId), changes);
    const http::Response response = co_await std::move(patching);
    co_return replyshape::readRecord<Task>(response.data);
}

QCoro::Task<Task> TaskDatasource::completeTask(QString taskId)
{
    auto pending = updateTask(taskId, statusChange(u"completed"_s));
    co_return co_await std::move(pending);
}

QCoro::Task<Task> TaskDatasource::reopenTask(QString taskId)
{
    // Reopening has no status of its own: the task goes back to "pending", whether it was
    // completed, dismissed or snoozed.
    auto pending2 = updateTask(taskId, statusChange(u"pending"_s));
    co_return co_await std::move(pending2);
}

QCoro::Task<Task> TaskDatasource::dismissTask(QString taskId)
{
    auto pending = updateTask(taskId, statusChange(u"dismissed"_s));
    co_return co_await std::move(pending);
}

QCoro::Task<Task> TaskDatasource::snoozeTask(QString taskId, DateTime until)
{
    Json change = statusChange(u"snoozed"_s);
    // The status and the end of the snooze travel in one patch, so there is no moment between two
    // requests when the task is snoozed without an end.
    change["snoozed_until"] = until.toIsoDate().toStdString();
    co_return co_await updateTask(taskId, change);
}

QCoro::Task<> TaskDatasource::deleteTask(QString taskId)
{
    auto deleting = _client->deleteRequest(calendarapi::taskById.path(taskId));
    co_await std::move(deleting);
}

QCoro::Task<Task> TaskDatasource::uploadPhotos(
    QString taskId, QList<http::FormFile> photos, QByteArray idempotencyKey)
{
    http::FormData form;
    // Each photo becomes a part under the same field name, in the list's order; three photos make
    // three "photos[]" parts. as_const keeps the loop from detaching the shared QList, which would
    // copy it.
    for (const http::FormFile &photo : std::as_const(photos))
        form.addFile(u"photos[]"_s, photo);
    http::Headers key;
    if (!idempotencyKey.isEmpty())
        key.set("Idempotency-Key", idempotencyKey);
    // The key covers the whole upload, not single photos, as all of them go in one request.
    auto posting = _client->post(
        calendarapi::taskPhotos.path(taskId), form, http::Query {}, idempotentWrite(key));
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<Task>(response.data);
}

QCoro::Task<QList<TaskComment>> TaskDatasource::getComments(QString taskId)
{
    auto fetching = _client->get(calendarapi::taskComments.path(taskId));
    const http::Response response = co_await std::move(fetching);
    co_return replyshape::readRecordList<TaskComment>(response.data);
}

QCoro::Task<TaskComment> TaskDatasource::addComment(
    QString taskId, QString body, std::optional<QStringList> mentionedUserIds)
{
    Json comment = Json::object();
    comment["body"] = body.toStdString();
    // No list and an empty list give the same request: the key is left out and only the comment's
    // text is sent.
    if (mentionedUserIds && !mentionedUserIds->isEmpty())
        comment["mentioned_user_ids"] = jsonio::write(*mentionedUserIds);
    auto posting = _client->post(calendarapi::taskComments.path(taskId), comment);
    const http::Response response = co_await std::move(posting);
    co_return replyshape::readRecord<TaskComment>(response.data);
}

QCoro::Task<> TaskDatasource::deleteComment(QString taskId, QString commentId)
{
    // The path needs both ids, so the comment's id alone isn't enough to delete it.
    auto deleting = _client->deleteRequest(calendarapi::taskComment.path(taskId, commentId));
    co_await std::move(deleting);
}

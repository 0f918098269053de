/*
 * Passes task and comment requests to the task datasource and returns its typed results as they
 * are. Arguments are taken by value, so they live in the coroutine frame across the wait, and are
 * moved on in the call. Nothing is cached: a change is seen through the value its own call
 * returns, and lists read earlier are not updated.
 */
#include "data/repositories/calendar/task_repository.h"

#include "data/datasources/calendar/task_datasource.h"
#include "data/models/calendar/task.h"
#include "data/models/calendar/task_comment.h"
#include "http/form_data.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

TaskRepository::TaskRepository(std::shared_ptr<TaskDatasource> datasource)
    : _datasource(std::move(datasource))
{ }

// Builds the datasource from the client, then delegates, so both ways of construction end with
// `_datasource` set alike.
TaskRepository::TaskRepository(std::shared_ptr<http::Client> client)
    : TaskRepository(std::make_shared<TaskDatasource>(std::move(client)))
{ }

// `status` is a plain string beside the filter and is not checked against known values here.
QCoro::Task<QList<Task>> TaskRepository::getTasks(QString status, TaskListFilter filter)
{
    co_return co_await _datasource->getTasks(std::move(status), std::move(filter));
}

QCoro::Task<QList<Task>> TaskRepository::getRequestedTasks()
{
    co_return co_await _datasource->getRequestedTasks();
}

QCoro::Task<QList<Task>> TaskRepository::getTodayTasks()
{
    co_return co_await _datasource->getTodayTasks();
}

QCoro::Task<TaskStats> TaskRepository::getStats()
{
    co_return co_await _datasource->getStats();
}

QCoro::Task<Task> TaskRepository::getTask(QString taskId)
{
    co_return co_await _datasource->getTask(std::move(taskId));
}

QCoro::Task<Task> TaskRepository::createTask(Json fields)
{
    co_return co_await _datasource->createTask(std::move(fields));
}

QCoro::Task<Task> TaskRepository::updateTask(QString taskId, Json changes)
{
    co_return co_await _datasource->updateTask(std::move(taskId), std::move(changes));
}

QCoro::Task<Task> TaskRepository::completeTask(QString taskId)
{
    co_return co_await _datasource->completeTask(std::move(taskId));
}

QCoro::Task<Task> TaskRepository::reopenTask(QString taskId)
{
    co_return co_await _datasource->reopenTask(std::move(taskId));
}

QCoro::Task<Task> TaskRepository::dismissTask(QString taskId)
{
    co_return co_await _datasource->dismissTask(std::move(taskId));
}

QCoro::Task<Task> TaskRepository::snoozeTask(QString taskId, DateTime until)
{
    co_return co_await _datasource->snoozeTask(std::move(taskId), std::move(until));
}

// Yields nothing; a failed deletion shows as an exception out of the awaited task.
QCoro::Task<> TaskRepository::deleteTask(QString taskId)
{
    co_await _datasource->deleteTask(std::move(taskId));
}

// The files are moved along, so the repository holds no second list of them while the upload runs.
QCoro::Task<Task> TaskRepository::uploadPhotos(QString taskId, QList<http::FormFile> photos)
{
    co_return co_await _datasource->uploadPhotos(std::move(taskId), std::move(photos));
}

QCoro::Task<QList<TaskComment>> TaskRepository::getComments(QString taskId)
{
    co_return co_await _datasource->getComments(std::move(taskId));
}

// No mention list and an empty one stay different: `std::nullopt` is not turned into an empty
// QStringList.
QCoro::Task<TaskComment> TaskRepository::addComment(
    QString taskId, QString body, std::optional<QStringList> mentionedUserIds)
{
    co_return co_await _datasource->addComment(
        std::move(taskId), std::move(body), std::move(mentionedUserIds));
}

QCoro::Task<> TaskRepository::deleteComment(QString taskId, QString commentId)
{
    co_await _datasource->deleteComment(std::move(taskId), std::move(commentId));
}

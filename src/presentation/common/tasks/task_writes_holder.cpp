/*
 * Hands each write to a task or its comments, and the reading of a comment thread, to the task
 * datasource. The methods share one shape: take the datasource, start the call with the arguments
 * moved into it, then await it. Nothing is caught on the way, so a failure comes out where the
 * caller awaits the method.
 */
#include "presentation/common/tasks/task_writes_holder.h"

#include "data/datasources/calendar/task_datasource.h"
#include "data/datasources/calendar/task_datasource_provider.h"

#include <nlohmann/json.hpp>

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> TaskWritesHolder::createTask(nlohmann::ordered_json fields)
{
    // The local handle lives in the coroutine's frame until the await is over, so the datasource
    // is held for the whole call.
    const auto tasks = read(taskDatasourceProvider);
    // The call is a statement of its own, so temporaries made for its arguments are gone before
    // the coroutine suspends; only the running task lives across the await.
    auto running = tasks->createTask(std::move(fields));
    co_await std::move(running);
}

// The parameters are taken by value because the coroutine may go on after the caller's own
// arguments are gone; a reference could dangle once it has suspended.
QCoro::Task<> TaskWritesHolder::updateTask(QString taskId, nlohmann::ordered_json changes)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->updateTask(std::move(taskId), std::move(changes));
    co_await std::move(running);
}

QCoro::Task<> TaskWritesHolder::completeTask(QString taskId)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->completeTask(std::move(taskId));
    co_await std::move(running);
}

QCoro::Task<> TaskWritesHolder::reopenTask(QString taskId)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->reopenTask(std::move(taskId));
    co_await std::move(running);
}

QCoro::Task<> TaskWritesHolder::dismissTask(QString taskId)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->dismissTask(std::move(taskId));
    co_await std::move(running);
}

QCoro::Task<> TaskWritesHolder::snoozeTask(QString taskId, DateTime until)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->snoozeTask(std::move(taskId), until);
    co_await std::move(running);
}

QCoro::Task<> TaskWritesHolder::deleteTask(QString taskId)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->deleteTask(std::move(taskId));
    co_await std::move(running);
}

// The thread goes straight to the caller and is not stored, so a second call asks the datasource
// again.
QCoro::Task<QList<TaskComment>> TaskWritesHolder::comments(QString taskId)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->getComments(std::move(taskId));
    co_return co_await std::move(running);
}

// The mentions stay optional all the way, so the datasource can tell none given from an empty
// list.
QCoro::Task<TaskComment> TaskWritesHolder::addComment(
    QString taskId, QString body, std::optional<QStringList> mentionedUserIds)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running
        = tasks->addComment(std::move(taskId), std::move(body), std::move(mentionedUserIds));
    co_return co_await std::move(running);
}

QCoro::Task<> TaskWritesHolder::deleteComment(QString taskId, QString commentId)
{
    const auto tasks = read(taskDatasourceProvider);
    auto running = tasks->deleteComment(std::move(taskId), std::move(commentId));
    co_await std::move(running);
}

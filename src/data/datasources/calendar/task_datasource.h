#pragma once

#include "core/utils/time/date_time.h"
#include "data/datasources/calendar/task_requests.h"

#include <nlohmann/json_fwd.hpp>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace http {
class Client;
struct FormFile;
} // namespace http

struct Task;
struct TaskComment;
struct TaskStats;

/// The company's tasks, their comments and photos on the backend. Failures reach the caller
/// as they happened: the HTTP client's own, or the type failure of a reply of the wrong shape.
class TaskDatasource {
public:
    using Json = nlohmann::ordered_json;

    explicit TaskDatasource(std::shared_ptr<http::Client> client);

    /// `status` is one status or several joined with ",".
    QCoro::Task<QList<Task>> getTasks(QString status, TaskListFilter filter = {});
    QCoro::Task<QList<Task>> getRequestedTasks();
    QCoro::Task<QList<Task>> getTodayTasks();
    QCoro::Task<TaskStats> getStats();
    QCoro::Task<Task> getTask(QString taskId);
    /// A new task; a write sent again under the same `idempotencyKey` makes none.
    QCoro::Task<Task> createTask(Json fields, QByteArray idempotencyKey = {});
    QCoro::Task<Task> updateTask(QString taskId, Json changes);
    QCoro::Task<Task> completeTask(QString taskId);
    QCoro::Task<Task> reopenTask(QString taskId);
    QCoro::Task<Task> dismissTask(QString taskId);
    QCoro::Task<Task> snoozeTask(QString taskId, DateTime until);
    QCoro::Task<> deleteTask(QString taskId);
    /// The photos added to the task; sent again under the same `idempotencyKey`, added once.
    QCoro::Task<Task> uploadPhotos(
        QString taskId, QList<http::FormFile> photos, QByteArray idempotencyKey = {});
    QCoro::Task<QList<TaskComment>> getComments(QString taskId);
    QCoro::Task<TaskComment> addComment(
        QString taskId, QString body, std::optional<QStringList> mentionedUserIds = std::nullopt);
    QCoro::Task<> deleteComment(QString taskId, QString commentId);

private:
    std::shared_ptr<http::Client> _client;
};

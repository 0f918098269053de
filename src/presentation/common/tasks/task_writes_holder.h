#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/calendar/task.h"
#include "data/models/calendar/task_comment.h"

#include "state/state.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The task writes' state: they keep none, a failure reaches the caller.
struct TaskWritesIdle {
    bool operator==(const TaskWritesIdle &) const = default;
};

/// Creates, changes and removes tasks and their comments. Each write throws its failure; its
/// change notice reloads the task lists.
class TaskWritesHolder final : public state::Notifier<TaskWritesIdle> {
public:
    TaskWritesIdle build() override { return {}; }

    QCoro::Task<> createTask(nlohmann::ordered_json fields);
    QCoro::Task<> updateTask(QString taskId, nlohmann::ordered_json changes);
    QCoro::Task<> completeTask(QString taskId);
    QCoro::Task<> reopenTask(QString taskId);
    QCoro::Task<> dismissTask(QString taskId);
    QCoro::Task<> snoozeTask(QString taskId, DateTime until);
    QCoro::Task<> deleteTask(QString taskId);

    /// The thread of a task's discussion sheet, read once when the sheet opens; the sheet keeps
    /// it up to date with its own comments.
    QCoro::Task<QList<TaskComment>> comments(QString taskId);
    QCoro::Task<TaskComment> addComment(
        QString taskId, QString body, std::optional<QStringList> mentionedUserIds);
    QCoro::Task<> deleteComment(QString taskId, QString commentId);
};

/// Kept from its first use: a write still on its way when its sheet closes finishes.
inline const auto taskWritesProvider
    = state::notifierProvider<TaskWritesHolder>(state::Lifetime::KeepAlive);

#pragma once

#include "data/models/calendar/task.h"

#include "state/state.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

/// The tasks page's writes hold no data.
struct TasksPageIdle {
    bool operator==(const TasksPageIdle &) const = default;
};

/// Creates and changes tasks from the tasks page, and fetches the one whose discussion opens. A
/// failure reaches the caller; each write's change notice loads the task lists again.
class TasksPageManager final : public state::Notifier<TasksPageIdle> {
public:
    TasksPageIdle build() override { return {}; }

    QCoro::Task<Task> create(nlohmann::ordered_json fields);
    /// Sends only the fields in `changes`.
    QCoro::Task<Task> change(QString taskId, nlohmann::ordered_json changes);
    QCoro::Task<Task> task(QString taskId);
};

/// Kept from its first use: a write still on its way when the page closes finishes.
inline const auto tasksPageManagerProvider
    = state::notifierProvider<TasksPageManager>(state::Lifetime::KeepAlive);

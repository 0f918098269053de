#pragma once

#include "data/models/calendar/task.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The four tabs of the tasks page.
enum class TasksTab { Mine, Requested, FieldIssues, Completed };

/// What a tab asks for: the statuses and the filters sent with them.
struct TasksTabQuery {
    QString status;
    bool createdByMe = false;
    bool all = false;
    bool followUps = false;
    bool operator==(const TasksTabQuery &) const = default;
};

TasksTabQuery tasksTabQuery(TasksTab tab);
/// Whether a tab's rows name the person who holds the task rather than who asked for it.
bool tasksTabShowsAssignee(TasksTab tab);

QCoro::Task<QList<Task>> loadTasksTab(state::Ref &ref, int tab);

/// The first page of a tab, while the page shows it; a write to tasks loads it again.
inline const auto tasksTabProvider = state::futureProviderFamily<int>(loadTasksTab);

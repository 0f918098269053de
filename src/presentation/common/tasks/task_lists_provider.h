#pragma once

#include "data/models/calendar/task.h"
#include "data/models/calendar/task_comment.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

QCoro::Task<QList<Task>> loadTodayTasks(state::Ref &ref);
QCoro::Task<QList<Task>> loadRequestedTasks(state::Ref &ref);
/// The last completed tasks; with `createdByMe` those the user asked others for.
QCoro::Task<QList<Task>> loadCompletedTasks(state::Ref &ref, bool createdByMe);
/// A project's open and completed tasks; cancelled ones never show there.
QCoro::Task<QList<Task>> loadProjectTasks(state::Ref &ref, QString projectId);
QCoro::Task<QList<Task>> loadPendingTasks(state::Ref &ref);
QCoro::Task<TaskStats> loadTaskStats(state::Ref &ref);

// Every list lasts the session: a view that comes back shows it at once, and a write to tasks
// makes it load again.
inline const auto todayTasksProvider
    = state::futureProvider(loadTodayTasks, state::Lifetime::KeepAlive);
inline const auto requestedTasksProvider
    = state::futureProvider(loadRequestedTasks, state::Lifetime::KeepAlive);
inline const auto completedTasksProvider
    = state::futureProviderFamily<bool>(loadCompletedTasks, state::Lifetime::KeepAlive);
inline const auto projectTasksProvider
    = state::futureProviderFamily<QString>(loadProjectTasks, state::Lifetime::KeepAlive);
inline const auto pendingTasksProvider
    = state::futureProvider(loadPendingTasks, state::Lifetime::KeepAlive);
inline const auto taskStatsProvider
    = state::futureProvider(loadTaskStats, state::Lifetime::KeepAlive);

#pragma once

#include "data/models/calendar/task.h"

#include <QList>

enum class TaskActionEntry {
    ViewProject,
    ViewClient,
    ViewCalendar,
    ViewDetails,
    Reopen,
    Complete,
    Snooze,
    Edit,
    Discussion,
    Dismiss,
    Delete,
};

/// Where a task's action sheet opens: the dashboard's card offers more ways out (client,
/// calendar) and snoozing; the tasks page lists the details link last.
enum class TaskSheetKind { Dashboard, TasksPage };

/// The entries of a task's sheet, in the order shown.
QList<TaskActionEntry> taskActionEntries(const Task &task, TaskSheetKind kind);
/// Whether the entry goes to another page rather than changing the task.
bool isTaskNavigation(TaskActionEntry entry);

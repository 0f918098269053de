#pragma once

#include "data/models/calendar/task.h"

#include <QDateTime>
#include <QRgb>
#include <QString>

class AppLocalizations;

/// How every task view marks a priority: its colour and its symbol.
QRgb taskPriorityColor(TaskPriority priority);
QString taskPriorityIconName(TaskPriority priority);
/// A priority name as the dialogs hold it; a name of none of the four reads as medium.
TaskPriority taskPriorityFromName(const QString &name);
QString taskPriorityName(TaskPriority priority);

/// The fixed English status word of a task and its colour.
QString taskStatusLabel(TaskStatus status, const AppLocalizations &l10n);
QRgb taskStatusColor(TaskStatus status);

/// Whole days from the start of `now`'s local day to `due`, truncated toward zero; negative
/// when the due date has passed.
int taskDueDayDistance(const DateTime &due, const QDateTime &now);

enum class TaskDateTone { Muted, Soon, Overdue, Done };

struct TaskDueText {
    QString text;
    TaskDateTone tone = TaskDateTone::Muted;
    bool operator==(const TaskDueText &) const = default;
};

/// The due chip of the compact date line: "3d overdue", "Today", "2d"; for a completed task
/// the due date itself. None without a due date.
std::optional<TaskDueText> compactDueText(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n);
/// The due chip of a full task row: "Dec 18 (3d overdue)", "Today!", "Dec 21 (2d)".
std::optional<TaskDueText> fullDueText(
    const Task &task, const QDateTime &now, const AppLocalizations &l10n);

/// A task date in the locale's abbreviated month and day ("Dec 18").
QString taskShortDate(const DateTime &date, const AppLocalizations &l10n);
/// A local calendar day as the backend takes `due_date`: yyyy-MM-dd.
QString taskWireDate(QDate date);

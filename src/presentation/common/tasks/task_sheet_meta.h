#pragma once

#include "data/models/calendar/task.h"

#include <QDateTime>
#include <QWidget>

class AppLocalizations;

/// A task's details under its title in an action sheet: where it came from (a person, a
/// workflow or the system), its dates, its project code, priority and assignee, and its
/// description.
class TaskSheetMeta : public QWidget {
    Q_OBJECT
public:
    TaskSheetMeta(
        const Task &task, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent);

private:
    QWidget *buildOrigin(const Task &task, const AppLocalizations &l10n);
    QWidget *buildChips(const Task &task, const AppLocalizations &l10n);
};

/// The catalogue's word for a priority.
QString taskPriorityLocalizedLabel(TaskPriority priority, const AppLocalizations &l10n);

#pragma once

#include "data/models/calendar/task.h"

#include <QDateTime>
#include <QWidget>

class AppLocalizations;

/// The compact line of a task's dates: created, due (as a distance to today) and completed,
/// only those the task has. It takes no space when the task has none.
class TaskDateRow : public QWidget {
    Q_OBJECT
public:
    TaskDateRow(
        const Task &task, const QDateTime &now, const AppLocalizations &l10n, QWidget *parent);
};

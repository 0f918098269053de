#pragma once

#include "data/models/calendar/task.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

class HolderArea;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A project's tasks split for the project page: the open ones by due date, earliest first and
/// undated last; the completed ones the other way round (undated first, then latest first).
struct ProjectTaskGroups {
    QList<Task> open;
    QList<Task> completed;
};
ProjectTaskGroups groupProjectTasks(const QList<Task> &tasks);

/// The "Tasks" tab of the project page: open tasks first, the completed ones in a group that
/// folds; each row completes or reopens its task, changes its due date and opens its editor.
class ProjectTasksSection : public QWidget {
    Q_OBJECT
public:
    ProjectTasksSection(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();
    QWidget *body(const QList<Task> &tasks);
    QWidget *taskRow(const Task &task);
    QCoro::Task<> toggle(Task task);
    QCoro::Task<> changeDueDate(Task task);
    QCoro::Task<> edit(Task task);
    QCoro::Task<> send(QString taskId, nlohmann::ordered_json changes);

    state::Scope &_scope;
    QString _projectId;
    QVBoxLayout *_column;
    HolderArea *_area;
    bool _completedExpanded = false;
    state::Subscription _tasks;
};

/// The tab's header actions: the count of open tasks (when above zero) and the add button.
class ProjectTasksTabActions : public QWidget {
    Q_OBJECT
public:
    ProjectTasksTabActions(state::Scope &scope, QString projectId, QWidget *parent = nullptr);

private:
    void render();

    state::Scope &_scope;
    QString _projectId;
    class QLabel *_badge;
    state::Subscription _tasks;
};

/// Asks for a new task of the project and creates it; nothing is sent when the dialog is
/// cancelled or `context` is gone.
QCoro::Task<> createProjectTask(QWidget *context, state::Scope &scope, QString projectId);

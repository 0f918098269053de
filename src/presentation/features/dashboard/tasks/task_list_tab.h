#pragma once

#include "data/models/calendar/task.h"
#include "l10n/app_localizations.h"
#include "presentation/features/dashboard/tasks/tasks_tab_provider.h"

#include "state/async_value.h"
#include "state/subscription.h"

#include <QWidget>

class QScrollArea;
class HolderArea;
class QVBoxLayout;
namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One tab of the tasks page. It loads its list the first time it is shown and keeps it while
/// the page lives; a write to tasks, F5 or a pull at the top loads it again.
class TaskListTab : public QWidget {
    Q_OBJECT
public:
    TaskListTab(state::Scope &scope, TasksTab tab, QWidget *parent = nullptr);

    [[nodiscard]] TasksTab tab() const { return _tab; }
    /// Starts watching the list, once.
    void activate();
    void reload();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void render(const state::AsyncValue<QList<Task>> &tasks);
    QWidget *buildRows(const QList<Task> &tasks);
    void changeDueDate(const Task &task);

    state::Scope &_scope;
    TasksTab _tab;
    AppLocalizations _l10n;
    state::Subscription _tasks;
    HolderArea *_area;
};

/*
 * Maps each tab to the statuses and filters it requests and loads its list from the task
 * datasource.
 */
#include "presentation/features/dashboard/tasks/tasks_tab_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/calendar/task_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kTasksTabPageSize = 50;

} // namespace

TasksTabQuery tasksTabQuery(TasksTab tab)
{
    const QString open = u"pending,in_progress,snoozed"_s;
    switch (tab) {
    case TasksTab::Mine:
        return { .status = open };
    case TasksTab::Requested:
        return { .status = open, .createdByMe = true };
    case TasksTab::FieldIssues:
        return { .status = open, .all = true, .followUps = true };
    case TasksTab::Completed:
        return { .status = u"completed,cancelled"_s };
    }
    // Reached by an int that names no tab, which then asks for the same tasks as Mine.
    return { .status = open };
}

bool tasksTabShowsAssignee(TasksTab tab)
{
    return tab != TasksTab::Mine;
}

QCoro::Task<QList<Task>> loadTasksTab(state::Ref &ref, int tab)
{
    // Declares that this list is read from the tasks resource, which is what ties it to writes on
    // tasks.
    ref.reads({ backendresource::tasks });
    const auto repository = ref.watch(taskDatasourceProvider);
    const TasksTabQuery query = tasksTabQuery(TasksTab(tab));
    // No page number is passed, so a tab with 70 tasks asks for no more than 50 of them.
    co_return co_await repository->getTasks(query.status,
        { .createdByMe = query.createdByMe,
            .all = query.all,
            .followUps = query.followUps,
            .perPage = kTasksTabPageSize });
}

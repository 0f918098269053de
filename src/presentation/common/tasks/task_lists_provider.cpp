/*
 * Loads the task lists and the task statistics that the session's providers hold. Each loader gets
 * its datasource from one helper, which also ties the provider to the tasks resource, then awaits
 * a single request and hands on the result unchanged. Where a list needs a status, a project or a
 * limit, the loader says so in a filter; the other loaders leave the choice to the datasource.
 */
#include "presentation/common/tasks/task_lists_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/datasources/calendar/task_datasource_provider.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kCompletedPageSize = 20;
constexpr int kProjectPageSize = 100;
constexpr int kPendingPageSize = 20;

const ProviderRegistration kTodayTasksRegistration(u"todayTasksProvider"_s, todayTasksProvider);
const ProviderRegistration kRequestedTasksRegistration(
    u"requestedTasksProvider"_s, requestedTasksProvider);
const ProviderRegistration kCompletedTasksRegistration(
    u"completedTasksProvider"_s, completedTasksProvider);
const ProviderRegistration kPendingTasksRegistration(
    u"pendingTasksProvider"_s, pendingTasksProvider);
const ProviderRegistration kTaskStatsRegistration(u"taskStatsProvider"_s, taskStatsProvider);

// The read is declared here so that a write to tasks makes the calling provider load again; a
// loader that watched the datasource directly would have to declare it itself.
std::shared_ptr<TaskDatasource> tasksRepository(state::Ref &ref)
{
    ref.reads({ backendresource::tasks });
    return ref.watch(taskDatasourceProvider);
}

} // namespace

QCoro::Task<QList<Task>> loadTodayTasks(state::Ref &ref)
{
    const auto repository = tasksRepository(ref);
    co_return co_await repository->getTodayTasks();
}

QCoro::Task<QList<Task>> loadRequestedTasks(state::Ref &ref)
{
    const auto repository = tasksRepository(ref);
    co_return co_await repository->getRequestedTasks();
}

// The flag is the family's key, so the lists for true and for false are loaded and held apart.
QCoro::Task<QList<Task>> loadCompletedTasks(state::Ref &ref, bool createdByMe)
{
    const auto repository = tasksRepository(ref);
    // Named first: this compiler destroys a braced filter inside a co_await twice.
    const TaskListFilter filter { .createdByMe = createdByMe, .perPage = kCompletedPageSize };
    co_return co_await repository->getTasks(u"completed"_s, filter);
}

// The statuses go in one comma-separated string, and a cancelled task stays out because its status
// is not named. One page of up to 100 is asked for, and no second one.
QCoro::Task<QList<Task>> loadProjectTasks(state::Ref &ref, QString projectId)
{
    const auto repository = tasksRepository(ref);
    const TaskListFilter filter { .projectId = projectId, .perPage = kProjectPageSize };
    co_return co_await repository->getTasks(u"pending,in_progress,completed"_s, filter);
}

QCoro::Task<QList<Task>> loadPendingTasks(state::Ref &ref)
{
    const auto repository = tasksRepository(ref);
    const TaskListFilter filter { .perPage = kPendingPageSize };
    co_return co_await repository->getTasks(u"pending"_s, filter);
}

QCoro::Task<TaskStats> loadTaskStats(state::Ref &ref)
{
    const auto repository = tasksRepository(ref);
    co_return co_await repository->getStats();
}

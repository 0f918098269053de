/*
 * Forwards the tasks page's requests to the task datasource and returns its answers; nothing is
 * caught, so a failure travels on to whoever awaits.
 */
#include "presentation/features/dashboard/tasks/tasks_page_manager.h"

#include "data/datasources/calendar/task_datasource.h"
#include "data/datasources/calendar/task_datasource_provider.h"

#include <nlohmann/json.hpp>

// The fields are taken by value because the coroutine may start or resume after the caller's own
// variables are gone.
QCoro::Task<Task> TasksPageManager::create(nlohmann::ordered_json fields)
{
    const auto repository = read(taskDatasourceProvider);
    auto creating = repository->createTask(std::move(fields));
    co_return co_await std::move(creating);
}

QCoro::Task<Task> TasksPageManager::change(QString taskId, nlohmann::ordered_json changes)
{
    const auto repository = read(taskDatasourceProvider);
    // Both arguments are moved on, so neither may be read after this line.
    auto changing = repository->updateTask(std::move(taskId), std::move(changes));
    co_return co_await std::move(changing);
}

QCoro::Task<Task> TasksPageManager::task(QString taskId)
{
    const auto repository = read(taskDatasourceProvider);
    auto fetching = repository->getTask(std::move(taskId));
    co_return co_await std::move(fetching);
}

/*
 * Wraps the watched task datasource in a TaskRepository shared by its readers, under a provider
 * with the KeepAlive lifetime.
 */
#pragma once

#include "data/datasources/calendar/task_datasource_provider.h"
#include "data/repositories/calendar/task_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto taskRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<TaskRepository> {
        return std::make_shared<TaskRepository>(ref.watch(taskDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

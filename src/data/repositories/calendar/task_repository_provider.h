#pragma once

#include "core/providers/dio_provider.h"
#include "data/repositories/calendar/task_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto taskRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<TaskRepository> {
        return std::make_shared<TaskRepository>(ref.watch(dioProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Provides the KanbanStagesListDataSource over the watched API client, with the KeepAlive lifetime
 * requested from the state library.
 */
#pragma once

#include "core/network/dio_provider.h"
#include "data/datasources/kanban_stages_list_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto kanbanStagesListDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<KanbanStagesListDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/kanban_stages_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto kanbanStagesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<KanbanStagesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

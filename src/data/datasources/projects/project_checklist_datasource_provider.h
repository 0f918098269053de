#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/project_checklist_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto projectChecklistDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ProjectChecklistDataSource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

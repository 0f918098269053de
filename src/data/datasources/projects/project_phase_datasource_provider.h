#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/project_phase_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto projectPhaseDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ProjectPhaseDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Defines one provider, shared through `inline` by every file that includes it, building the data
 * source from `apiClientProvider`.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/project_types_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto projectTypesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ProjectTypesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

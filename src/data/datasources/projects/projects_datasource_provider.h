/*
 * Defines the shared provider that builds the projects data source from the watched API client,
 * with `KeepAlive` as its lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/projects_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto projectsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ProjectsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

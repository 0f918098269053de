/*
 * Shares one kept-alive project files data source, built on the API client it watches.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/files/project_files_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto projectFilesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ProjectFilesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

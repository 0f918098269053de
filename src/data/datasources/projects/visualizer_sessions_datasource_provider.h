/*
 * Provides a keep-alive photo session data source, built on the API client obtained by watching
 * the HTTP client provider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/visualizer_sessions_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto visualizerSessionsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<VisualizerSessionsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Gives the app its VisualizerDatasource, built on the client that apiClientProvider supplies and
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/visualizer_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto visualizerDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<VisualizerDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/projects/visualizer_sessions_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto visualizerSessionsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<VisualizerSessionsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Provides one shared LayoutDataSource, made with the watched API client and requested with the
 * KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/layout/layout_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto layoutDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LayoutDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

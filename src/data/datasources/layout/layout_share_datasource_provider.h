/*
 * Provides one shared LayoutShareDataSource, made with the watched API client and requested with
 * the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/layout/layout_share_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto layoutShareDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LayoutShareDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

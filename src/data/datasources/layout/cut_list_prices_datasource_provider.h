/*
 * Provides one shared CutListPricesDataSource, made with the watched API client and requested with
 * the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/layout/cut_list_prices_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto cutListPricesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CutListPricesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Builds the global search data source on the watched API client.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/search/global_search_datasource.h"

#include "state/providers.h"

#include <memory>

/* `inline` makes all including files share one provider object. */
inline const auto globalSearchDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<GlobalSearchDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

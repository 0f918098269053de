/*
 * Builds the sidebar counters data source on the watched HTTP client.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/reports/sidebar_counters_datasource.h"

#include "state/providers.h"

#include <memory>

/* `inline` makes all including files share one provider object. */
inline const auto sidebarCountersDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SidebarCountersDataSource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Provides a keep-alive estimates data source, built on the API client obtained by watching the
 * HTTP client provider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/estimates_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto estimatesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<EstimatesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

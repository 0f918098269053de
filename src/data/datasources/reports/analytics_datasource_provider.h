/*
 * Provides a shared AnalyticsDatasource built on the client watched through apiClientProvider,
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/reports/analytics_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto analyticsDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AnalyticsDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

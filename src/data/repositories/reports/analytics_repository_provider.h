/*
 * Provides the analytics repository over its watched data source, with the KeepAlive lifetime, so
 * that consumers need not construct either themselves.
 */
#pragma once

#include "data/datasources/reports/analytics_datasource_provider.h"
#include "data/repositories/reports/analytics_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto analyticsRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AnalyticsRepository>(ref.watch(analyticsDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

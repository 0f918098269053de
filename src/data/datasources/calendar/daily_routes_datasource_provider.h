/*
 * Provides the daily routes data source as a kept-alive provider, built on the API client its ref
 * watches.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/calendar/daily_routes_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto dailyRoutesDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<DailyRoutesDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

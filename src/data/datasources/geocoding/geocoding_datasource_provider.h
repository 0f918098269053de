/*
 * Shares one kept-alive geocoding data source, so suggestions and place details requested through
 * it use the same session token.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/geocoding/geocoding_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto geocodingDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<GeocodingDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

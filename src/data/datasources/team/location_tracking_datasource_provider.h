#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/team/location_tracking_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto locationTrackingDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LocationTrackingDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/config/outside_services.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/geocoding_service.h"

#include "http/client.h"
#include "state/providers.h"

#include <memory>

/// The one geocoder of the run: its queue and its remembered answers live as long as the
/// container.
inline const auto geocodingServiceProvider = state::provider(
    [](state::Ref &ref) {
        auto client = std::make_shared<http::Client>(
            http::BaseOptions { .baseUrl = OutsideServices::geocoderOrigin() });
        return std::make_shared<GeocodingService>(
            std::move(client), ref.watch(appClockProvider), OutsideServices::makerContactEmail());
    },
    state::Lifetime::KeepAlive);

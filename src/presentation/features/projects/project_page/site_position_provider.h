#pragma once

#include "data/datasources/geocoding/geocoding_datasource_provider.h"
#include "data/models/geocoding/geocoding_results.h"

#include "state/providers.h"

#include <QString>

#include <optional>

/// Where an address lies as the backend's geocoder finds it; none when it finds nothing.
inline const auto addressPositionProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString address) -> QCoro::Task<std::optional<GeocodingCoordinates>> {
        // Kept: where an address lies changes with no write of this application.
        const auto geocoding = ref.watch(geocodingDataSourceProvider);
        co_return co_await geocoding->geocodeAddress(address);
    });

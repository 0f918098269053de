/*
 * Gives the app its FacilityDataSource, built on the client that apiClientProvider supplies, with
 * the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/facility_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto facilityDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<FacilityDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

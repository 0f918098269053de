/*
 * Builds the lead source datasource on the watched API client and shares one instance under the
 * KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/clients/lead_source_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto leadSourceDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LeadSourceDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Builds the PricingSettingsDataSource on the client that apiClientProvider gives, under the
 * KeepAlive lifetime; `inline` keeps it one provider object program-wide.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/pricing_settings_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto pricingSettingsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<PricingSettingsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

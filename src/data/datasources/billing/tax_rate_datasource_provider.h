/*
 * Builds the TaxRateDatasource with the KeepAlive lifetime, on the ApiClient that it watches
 * through apiClientProvider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/billing/tax_rate_datasource.h"
#include "data/models/billing/tax_rate.h"

#include "state/providers.h"

#include <memory>

inline const auto taxRateDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<TaxRateDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

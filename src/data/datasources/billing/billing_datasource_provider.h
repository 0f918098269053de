/*
 * Builds the BillingDatasource with the KeepAlive lifetime, on the client from httpClientProvider
 * rather than the apiClientProvider of its neighbours.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/billing/billing_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto billingDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<BillingDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

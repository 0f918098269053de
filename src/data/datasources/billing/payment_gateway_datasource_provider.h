/*
 * Builds the PaymentGatewayDatasource with the KeepAlive lifetime, on the ApiClient that it
 * watches through apiClientProvider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/billing/payment_gateway_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto paymentGatewayDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<PaymentGatewayDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

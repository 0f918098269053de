/*
 * Builds the PaymentMethodDatasource with the KeepAlive lifetime, on the ApiClient that it watches
 * through apiClientProvider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/billing/payment_method_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto paymentMethodDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<PaymentMethodDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

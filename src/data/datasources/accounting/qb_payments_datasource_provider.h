#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/accounting/qb_payments_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto qbPaymentsDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<QbPaymentsDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

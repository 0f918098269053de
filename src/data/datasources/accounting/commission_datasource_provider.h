#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/accounting/commission_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto commissionDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CommissionDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

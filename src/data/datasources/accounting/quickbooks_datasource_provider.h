#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/accounting/quickbooks_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto quickBooksDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<QuickBooksDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

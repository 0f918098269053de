/*
 * Provides a keep-alive discount preset data source, built on the API client obtained by watching
 * the HTTP client provider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/discount_preset_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto discountPresetDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<DiscountPresetDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

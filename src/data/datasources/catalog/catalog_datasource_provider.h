/*
 * Supplies a CatalogDataSource built on the watched API client, under a provider declared with the
 * KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/catalog/catalog_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto catalogDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CatalogDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

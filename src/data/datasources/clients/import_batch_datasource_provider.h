/*
 * Builds the import history datasource on the watched HTTP client and shares one instance under
 * the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/clients/import_batch_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto importBatchDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ImportBatchDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

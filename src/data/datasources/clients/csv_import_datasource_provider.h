/*
 * Builds the CSV import datasource on the watched API client and shares one instance under the
 * KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/clients/csv_import_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto csvImportDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CsvImportDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

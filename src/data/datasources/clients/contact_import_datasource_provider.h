/*
 * Builds the contact import datasource on the watched HTTP client and shares one instance under
 * the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/clients/contact_import_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto contactImportDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ContactImportDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Builds the shared CompanyDataSource on the client watched through apiClientProvider and
 * registers it with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/company_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto companyDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<CompanyDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

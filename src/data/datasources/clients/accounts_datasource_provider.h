/*
 * Supplies an AccountsDataSource built on the watched API client, under a provider declared with
 * the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/clients/accounts_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto accountsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AccountsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

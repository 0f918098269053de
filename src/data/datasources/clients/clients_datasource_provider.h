/*
 * Provides a ClientsDataSource built on the watched API client, with the KeepAlive lifetime, as
 * one shared inline constant.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/clients/clients_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto clientsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ClientsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

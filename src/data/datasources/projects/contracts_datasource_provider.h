/*
 * Provides a shared ContractsDataSource built on the client watched through apiClientProvider,
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/projects/contracts_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto contractsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ContractsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

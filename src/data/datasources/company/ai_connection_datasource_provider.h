/*
 * Builds the shared AiConnectionDataSource on the client watched through apiClientProvider and
 * registers it with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/ai_connection_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto aiConnectionDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AiConnectionDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

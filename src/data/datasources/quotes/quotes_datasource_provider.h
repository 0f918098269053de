/*
 * Provides a shared QuotesDataSource built on the client watched through apiClientProvider,
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/quotes/quotes_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto quotesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<QuotesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Provides a shared SupportDataSource built on the client watched through apiClientProvider,
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/support_data_source.h"

#include "state/providers.h"

#include <memory>

inline const auto supportDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SupportDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Builds the chat data source on the client that `apiClientProvider` supplies and registers it
 * with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/message_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto messageDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<MessageDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

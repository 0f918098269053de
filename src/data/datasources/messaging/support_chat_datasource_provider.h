/*
 * Provides a shared SupportChatDataSource built on the client watched through apiClientProvider,
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/support_chat_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto supportChatDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SupportChatDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

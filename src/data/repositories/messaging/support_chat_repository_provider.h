/*
 * Builds the support chat repository over its data source and offers it as a KeepAlive provider.
 */
#pragma once

#include "data/datasources/messaging/support_chat_datasource_provider.h"
#include "data/repositories/messaging/support_chat_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto supportChatRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        /* Both chat kinds share this one data source. */
        return std::make_shared<SupportChatRepository>(ref.watch(supportChatDataSourceProvider));
    },
    state::Lifetime::KeepAlive);

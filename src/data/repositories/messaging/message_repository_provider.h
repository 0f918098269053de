/*
 * Builds the message repository over the watched message data source.
 */
#pragma once

#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/repositories/messaging/message_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto messageRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        /* The repository keeps this data source for its whole life. */
        return std::make_shared<MessageRepository>(ref.watch(messageDataSourceProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/models/messaging/conversation.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

/// The messages of one conversation, oldest first, as the chat screens load them.
inline const auto chatMessagesProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString conversationId) -> QCoro::Task<QList<Message>> {
        const auto dataSource = ref.watch(messageDataSourceProvider);
        auto pending = dataSource->getMessages(conversationId);
        co_return co_await std::move(pending);
    });

/// The conversation on screen: the new-message banner stays silent for it.
inline const auto activeConversationIdProvider
    = state::stateProvider([](state::Ref &) -> std::optional<QString> { return std::nullopt; },
        state::Lifetime::KeepAlive);

#pragma once

#include "data/models/messaging/conversation.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

QCoro::Task<QList<Message>> loadChatMessages(state::Ref &ref, QString conversationId);

/// The messages of one conversation, oldest first, as the chat screens load them.
inline const auto chatMessagesProvider = state::futureProviderFamily<QString>(loadChatMessages);

/// The conversation on screen: the new-message banner stays silent for it.
inline const auto activeConversationIdProvider
    = state::stateProvider([](state::Ref &) -> std::optional<QString> { return std::nullopt; },
        state::Lifetime::KeepAlive);

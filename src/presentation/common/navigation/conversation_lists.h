#pragma once

#include "data/models/messaging/conversation.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

// The conversations already loaded for the chat screens, looked up by the tap navigation.
// Nothing loads them from the backend yet, so each list is empty.

inline const auto internalConversationsProvider
    = state::futureProvider([](state::Ref &) -> QCoro::Task<QList<Conversation>> { co_return {}; });

inline const auto externalConversationsProvider
    = state::futureProvider([](state::Ref &) -> QCoro::Task<QList<Conversation>> { co_return {}; });

inline const auto liveChatConversationsProvider
    = state::futureProvider([](state::Ref &) -> QCoro::Task<QList<Conversation>> { co_return {}; });

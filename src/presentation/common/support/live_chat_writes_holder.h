#pragma once

#include "state/state.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

/// The live chat writes' state: they keep none, a failure reaches the caller.
struct LiveChatWritesIdle {
    bool operator==(const LiveChatWritesIdle &) const = default;
};

/// Answers, reads, closes and reopens live chats, and bans and unbans their visitors. Each
/// write throws its failure; its change notice reloads the conversations and the blocks.
class LiveChatWritesHolder final : public state::Notifier<LiveChatWritesIdle> {
public:
    LiveChatWritesIdle build() override { return {}; }

    QCoro::Task<> sendMessage(QString conversationId, QString text);
    QCoro::Task<> markRead(QString conversationId);
    QCoro::Task<> archive(QString conversationId);
    QCoro::Task<> unarchive(QString conversationId);
    /// Blocks `email` (with the reason when one is given), then closes the chat.
    QCoro::Task<> ban(QString email, std::optional<QString> reason, QString conversationId);
    /// Lifts the block that holds `email`, its letter case aside; false when none holds it any
    /// more.
    QCoro::Task<bool> unban(QString email);
};

/// Kept from its first use: a ban still on its way when the chat closes is made.
inline const auto liveChatWritesProvider
    = state::notifierProvider<LiveChatWritesHolder>(state::Lifetime::KeepAlive);

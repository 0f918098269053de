#pragma once

#include "data/models/messaging/conversation.h"

#include "state/providers.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

/// A text handed to a chat and not yet stored by the backend, with the key its every try is sent
/// under, so that a try whose answer was lost and the retry after it are stored once.
struct UnsentChatMessage {
    Message message;
    QByteArray idempotencyKey;
    bool operator==(const UnsentChatMessage &) const = default;
};

/// The texts each chat still has to send, kept for the run while the chat is closed: opening it
/// again shows them as failed, to be retried. A chat is named by its user, its channel and its
/// conversation or project.
class UnsentChatMessages {
public:
    [[nodiscard]] QList<UnsentChatMessage> of(const QString &chat) const;
    /// Keeps `unsent` in place of the one of the same message id, or after the others.
    void keep(const QString &chat, const UnsentChatMessage &unsent);
    void forget(const QString &chat, const QString &messageId);

private:
    QHash<QString, QList<UnsentChatMessage>> _byChat;
};

inline const auto unsentChatMessagesProvider
    = state::provider([](state::Ref &) { return std::make_shared<UnsentChatMessages>(); },
        state::Lifetime::KeepAlive);

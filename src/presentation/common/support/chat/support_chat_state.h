#pragma once

#include "data/models/messaging/support_chat.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

/// One support conversation as a chat tab shows it: the session, its messages (oldest first) and
/// what is under way.
struct SupportChatState {
    std::optional<SupportChatSession> session;
    QList<SupportChatMessage> messages;
    bool isLoading = false;
    bool isSending = false;
    bool isAwaitingReply = false;
    std::optional<QString> error;

    /// An omitted field keeps its value; `error` alone can be cleared, by giving it as none.
    struct Changes {
        std::optional<SupportChatSession> session;
        std::optional<QList<SupportChatMessage>> messages;
        std::optional<bool> isLoading;
        std::optional<bool> isSending;
        std::optional<bool> isAwaitingReply;
        std::optional<std::optional<QString>> error;
    };
    [[nodiscard]] SupportChatState copyWith(const Changes &changes) const;

    /// The user's last message has no answer yet: nothing but tool results follow it, or the
    /// first answer after it streams without text so far.
    [[nodiscard]] bool replyStillPending() const;
    /// The assistant is thinking: a reply is awaited, or the last message streams without text.
    /// Never while the assistant is off for the session.
    [[nodiscard]] bool showTypingIndicator() const;
    /// The messages less a last answer that streams without text (the typing dots stand for it).
    [[nodiscard]] QList<SupportChatMessage> visibleMessages() const;

    /// `existing` with each message of `incoming` in place of the one of its id, or after the
    /// rest when its id is new. Nothing is sorted: crossing or repeated replies land alike.
    static QList<SupportChatMessage> mergeById(
        const QList<SupportChatMessage> &existing, const QList<SupportChatMessage> &incoming);

    bool operator==(const SupportChatState &) const = default;
};

/// The delay before the next poll after `failures` failed ones in a row: `base` doubled per
/// failure (at most ten times), never more than five minutes.
std::chrono::milliseconds supportChatPollBackoff(std::chrono::milliseconds base, int failures);

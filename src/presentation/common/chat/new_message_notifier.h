#pragma once

#include "data/models/messaging/conversation.h"

#include "state/state.h"

#include <QString>

#include <optional>

/// A chat message to announce, with what the banner shows of its sender and conversation.
struct IncomingMessage {
    Message message;
    QString senderName;
    std::optional<QString> senderAvatarUrl;
    QString conversationId;
    std::optional<ConversationSource> conversationSource;
    bool operator==(const IncomingMessage &) const = default;
};

/// The message banner: the message it announces, and whether it is showing.
struct NewMessageState {
    std::optional<IncomingMessage> message;
    bool shown = false;
    bool operator==(const NewMessageState &) const = default;
};

/// The announcement of chat messages that arrive while the user works elsewhere. The messages
/// feature's new-message check announces through it; the banner hides it.
class NewMessageNotifier : public state::Notifier<NewMessageState> {
public:
    NewMessageState build() override { return {}; }

    void announce(IncomingMessage message) { setState({ std::move(message), true }); }
    /// Hides the banner that is shown; the message stays for a banner still leaving.
    void dismissNotification() { setState({ state().message, false }); }
};

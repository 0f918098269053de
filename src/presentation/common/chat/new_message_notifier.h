#pragma once

#include "data/models/messaging/conversation.h"

#include "state/providers.h"
#include "state/state.h"

#include <QHash>
#include <QMetaObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "core/utils/time/clock_timer.h"

/// A chat message to announce, with what the banner shows of its sender and conversation.
struct IncomingMessage {
    Message message;
    QString senderName;
    std::optional<QString> senderAvatarUrl;
    QString conversationId;
    std::optional<ConversationSource> conversationSource;
    bool operator==(const IncomingMessage &) const = default;

    /// The conversation's latest message, from its other user, else its other company, else
    /// "Unknown".
    static IncomingMessage of(const Conversation &conversation, const Message &latest);
};

/// The message banner: the message it announces, and whether it is showing.
struct NewMessageState {
    std::optional<IncomingMessage> message;
    bool shown = false;
    bool operator==(const NewMessageState &) const = default;
};

/// What sounds for a website visitor's message: the notification chime; a test gives its own.
std::function<void()> buildMessageChime(state::Ref &ref);
inline const auto messageChimeProvider
    = state::provider(buildMessageChime, state::Lifetime::KeepAlive);

/// The gap before the next check for new messages: 10 s after news, else half as long again as
/// the last, at most 30 s.
std::chrono::milliseconds nextMessagePollInterval(std::chrono::milliseconds current, bool news);

/// Watches the user's internal and external conversations for messages written by others and
/// announces them with the banner. It checks at once, then after the gap `nextMessagePollInterval`
/// gives, only while the window is active; becoming active again checks at once. The first check
/// only learns the latest message of each conversation. A change reloads the conversation lists.
class NewMessageNotifier : public state::Notifier<NewMessageState>,
                           public std::enable_shared_from_this<NewMessageNotifier> {
public:
    static constexpr std::chrono::seconds kFirstInterval { 10 };

    ~NewMessageNotifier() override;

    NewMessageState build() override;

    /// Shows the banner for `message`; a banner already shown stays. A website visitor's message
    /// chimes even then.
    void announce(IncomingMessage message);
    /// Hides the banner that is shown; the message stays for a banner still leaving.
    void dismissNotification() { setState({ state().message, false }); }

    /// The conversation on screen, for which nothing is announced; the chat views set it while
    /// they show one.
    std::optional<QString> activeConversationId;

private:
    void startPolling();
    void followLifecycle();
    QCoro::Task<> poll(quint64 generation);
    QCoro::Task<bool> checkForNewMessages();

    QHash<QString, QString> _lastMessageIds;
    qsizetype _lastConversationCount = 0;
    std::chrono::milliseconds _interval = kFirstInterval;
    bool _paused = false;
    quint64 _pollGeneration = 0;
    std::unique_ptr<ClockTimer> _timer;
    QMetaObject::Connection _lifecycle;
};

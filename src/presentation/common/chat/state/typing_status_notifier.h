#pragma once

#include "data/datasources/messaging/message_datasource.h"

#include "state/providers.h"
#include "state/state.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

#include "core/utils/time/clock_timer.h"

/// Whether someone else is typing in a chat, read every 5 s in the foreground; the first read
/// comes 5 s after the chat opens. A conversation publishes only a change of `isTyping`; a
/// project, whose two chats share one typing channel, also a change of the name.
class TypingStatusNotifier : public state::Notifier<TypingState>,
                             public std::enable_shared_from_this<TypingStatusNotifier> {
public:
    static constexpr std::chrono::seconds kPollPeriod { 5 };

    enum class Channel { Conversation, Project };

    TypingStatusNotifier(Channel channel, QString key)
        : _channel(channel)
        , _key(std::move(key))
    { }

    TypingState build() override;

private:
    QCoro::Task<> poll(quint64 generation);

    Channel _channel;
    QString _key;
    std::unique_ptr<QObject> _poll;
    quint64 _generation = 0;
};

class TypingStatus : public TypingStatusNotifier {
public:
    explicit TypingStatus(QString conversationId)
        : TypingStatusNotifier(Channel::Conversation, std::move(conversationId))
    { }
};

class ProjectTypingStatus : public TypingStatusNotifier {
public:
    explicit ProjectTypingStatus(QString projectId)
        : TypingStatusNotifier(Channel::Project, std::move(projectId))
    { }
};

/// Tells the others in a chat that the user is typing: the first keystroke after a quiet spell
/// sends one signal 300 ms after the last keystroke within that wait; keystrokes in the 2 s after
/// a signal start nothing. Closing the chat drops a signal still waiting.
class SendTypingNotifier : public state::Notifier<std::monostate> {
public:
    static constexpr std::chrono::milliseconds kDebounce { 300 };
    static constexpr std::chrono::seconds kQuietAfterSignal { 2 };

    SendTypingNotifier(TypingStatusNotifier::Channel channel, QString key)
        : _channel(channel)
        , _key(std::move(key))
    { }
    ~SendTypingNotifier() override;

    std::monostate build() override;
    /// Called on every change of the input text.
    void onTextChanged();

private:
    void send();

    TypingStatusNotifier::Channel _channel;
    QString _key;
    std::unique_ptr<ClockTimer> _debounce;
    std::optional<QDateTime> _lastSentAt;
};

class SendTypingStatus : public SendTypingNotifier {
public:
    explicit SendTypingStatus(QString conversationId)
        : SendTypingNotifier(TypingStatusNotifier::Channel::Conversation, std::move(conversationId))
    { }
};

class SendProjectTypingStatus : public SendTypingNotifier {
public:
    explicit SendProjectTypingStatus(QString projectId)
        : SendTypingNotifier(TypingStatusNotifier::Channel::Project, std::move(projectId))
    { }
};

inline const auto typingStatusProvider = state::notifierProviderFamily<TypingStatus, QString>();
inline const auto projectTypingStatusProvider
    = state::notifierProviderFamily<ProjectTypingStatus, QString>();
inline const auto sendTypingStatusProvider
    = state::notifierProviderFamily<SendTypingStatus, QString>();
inline const auto sendProjectTypingStatusProvider
    = state::notifierProviderFamily<SendProjectTypingStatus, QString>();

#pragma once

#include "data/models/messaging/conversation.h"

#include "state/providers.h"
#include "state/state.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class MessageDataSource;
class MessageListReply;
struct OutgoingMedia;
struct OutgoingMessage;

/// A chat's messages as a view shows them: the backend's, in its order, then the ones sent from
/// here and not yet confirmed (their ids start with "temp_"), in the order they were sent.
struct ChatThread {
    QList<Message> messages;
    /// A read has answered, with the thread or with its failure; a view shows a loader until then.
    bool isLoaded = false;
    /// Why the last read failed, until one succeeds; a view shows it with `refresh` as its retry.
    std::optional<QString> loadError;
    bool operator==(const ChatThread &) const = default;
};

/// One chat's thread: loaded when first watched, read again whole every 10 s in the foreground
/// (taken over only when its end changed), with sends shown at once as pending messages that the
/// backend's record replaces or that stay as failed, to be retried. Answers that come after the
/// holder was disposed or rebuilt are dropped, and so is a read answered after a newer read or
/// a send was shown. Every try of one message goes under one idempotency key, so that it is
/// stored once; a text not stored yet outlives the holder and comes back, failed, when the chat
/// opens again.
class ChatThreadNotifier : public state::Notifier<ChatThread>,
                           public std::enable_shared_from_this<ChatThreadNotifier> {
public:
    static constexpr std::chrono::seconds kPollPeriod { 10 };

    enum class Channel { Conversation, ProjectTeam, ProjectClient };

    ChatThreadNotifier(Channel channel, QString key)
        : _channel(channel)
        , _key(std::move(key))
    { }

    ChatThread build() override;

    /// Throws `UnauthorizedException` signed out; a failed send leaves the message as failed.
    QCoro::Task<> sendMessage(QString content, QList<qint64> mentionedUserIds = {},
        std::optional<RepliedMessage> repliedTo = std::nullopt,
        std::optional<QString> repliedToId = std::nullopt);
    QCoro::Task<> sendImageMessage(QString imagePath);
    /// The recording is the thread's from here: kept while its message may be retried, deleted
    /// once the backend has stored it or the thread is closed.
    QCoro::Task<> sendAudioMessage(QString audioPath, qint64 durationSeconds);
    /// Sends a failed message again, a text with its reply and mentions. Throws
    /// `std::logic_error` ("Message not found") for an id the thread lacks; a picture or
    /// recording whose file is gone leaves the thread.
    QCoro::Task<> retryMessage(QString messageId);
    /// Reads the thread again, the failure passed on; the chats' retry after a failed read.
    QCoro::Task<> refresh();

private:
    struct Attempt;

    QCoro::Task<> load(quint64 generation);
    QCoro::Task<> poll(quint64 generation);
    QCoro::Task<MessageListReply> fetch(std::shared_ptr<MessageDataSource> dataSource) const;
    QCoro::Task<> send(Message pending, Attempt attempt);
    Message pendingMessage(const QString &content, MessageType type);
    [[nodiscard]] bool current(quint64 generation) const;
    /// Whether the answer to the read numbered `ticket` is still news: no newer read and no send
    /// has been shown since it was asked, and no send is on its way, whose message the answer
    /// may hold already beside its pending copy.
    [[nodiscard]] bool freshRead(quint64 ticket) const
    {
        return ticket > _shownTicket && _sending == 0;
    }
    /// Shows a read's answer and marks the reads asked before it as old.
    void showRead(quint64 ticket, QList<Message> fetched);
    void replaceAll(
        const QString &id, const std::function<void(QList<Message> &, qsizetype)> &edit);
    void dropRecording(const QString &path);
    /// The key of the texts kept for this chat while it is closed: its user, channel and key.
    [[nodiscard]] QString unsentKey() const;
    [[nodiscard]] QByteArray idempotencyKeyOf(const QString &messageId);

    Channel _channel;
    QString _key;
    std::unique_ptr<QObject> _poll;
    quint64 _generation = 0; // one a build: reads asked before a build are no longer current
    quint64 _session = 0; // one a user and backend: sends keep theirs over a read again
    QString _sessionUser;
    const void *_sessionSource = nullptr;
    quint64 _readTicket = 0; // the number of the last read asked for
    quint64 _shownTicket = 0; // reads up to this number are older than what is shown
    int _sending = 0; // sends on their way
    QHash<QString, QByteArray> _idempotencyKeys; // by pending message id
    QStringList _recordings; // voice notes handed over and not yet stored
};

class ChatMessages : public ChatThreadNotifier {
public:
    explicit ChatMessages(QString conversationId)
        : ChatThreadNotifier(Channel::Conversation, std::move(conversationId))
    { }
};

/// A project's team chat.
class ProjectChatMessages : public ChatThreadNotifier {
public:
    explicit ProjectChatMessages(QString projectId)
        : ChatThreadNotifier(Channel::ProjectTeam, std::move(projectId))
    { }
};

/// A project's chat with its client.
class ClientChatMessages : public ChatThreadNotifier {
public:
    explicit ClientChatMessages(QString projectId)
        : ChatThreadNotifier(Channel::ProjectClient, std::move(projectId))
    { }
};

inline const auto chatMessagesProvider = state::notifierProviderFamily<ChatMessages, QString>();
inline const auto projectChatMessagesProvider
    = state::notifierProviderFamily<ProjectChatMessages, QString>();
inline const auto clientChatMessagesProvider
    = state::notifierProviderFamily<ClientChatMessages, QString>();

/// Whether the message was made here and the backend has not confirmed it yet.
[[nodiscard]] bool isPendingMessage(const Message &message);

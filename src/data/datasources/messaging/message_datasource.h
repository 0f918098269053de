#pragma once

#include "data/datasources/base_datasource.h"
#include "data/datasources/messaging/message_list_reply.h"
#include "data/models/messaging/conversation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Who is typing in a conversation, as the typing reads give it.
struct TypingState {
    bool isTyping = false;
    std::optional<QString> userName;
    bool operator==(const TypingState &) const = default;
};

/// The unread messages of a project's chat, in all and per channel.
struct ProjectUnreadCounts {
    qint64 total = 0;
    qint64 team = 0;
    qint64 client = 0;
};

/// Filters of the conversation list; each is sent only when it applies.
struct ConversationFilter {
    std::optional<ConversationType> type;
    bool archived = false;
    std::optional<QString> projectMessageChannel;
};

/// A message to send; the optional values are sent only when given.
struct OutgoingMessage {
    QString content;
    QList<qint64> mentionedUserIds;
    std::optional<QString> repliedToId;
    std::optional<bool> isInternal; // project chats only
    /// Sent as `Idempotency-Key` with every try of the one message, when given.
    QByteArray idempotencyKey;
};

/// A picture or recording to send, read from `filePath` before the request.
struct OutgoingMedia {
    QString filePath;
    QString type; // "image" or "audio"
    std::optional<QString> content;
    std::optional<qint64> durationSeconds;
    std::optional<bool> isInternal; // project chats only
    /// Sent as `Idempotency-Key` with every try of the one message, when given.
    QByteArray idempotencyKey;
};

/// Every chat request: conversations, their messages, project chats, unread counts, typing
/// indicators and the upkeep of group conversations.
class MessageDataSource : public BaseDataSource {
public:
    explicit MessageDataSource(std::shared_ptr<ApiClient> client);

    QCoro::Task<QList<Conversation>> getConversations(ConversationFilter filter = {});
    QCoro::Task<qint64> getUnreadCount(std::optional<ConversationType> type = std::nullopt);
    QCoro::Task<ProjectUnreadCounts> getProjectUnreadCount(QString projectId);
    QCoro::Task<MessageListReply> getMessages(QString conversationId);
    QCoro::Task<MessageListReply> getProjectMessages(QString projectId, bool internal);
    QCoro::Task<> markConversationAsRead(QString conversationId);
    virtual QCoro::Task<> markProjectAsRead(QString projectId, bool internal);

    /// A typing read that fails in transport gives "not typing" instead of a failure.
    QCoro::Task<TypingState> getTypingStatus(QString conversationId);
    QCoro::Task<TypingState> getProjectTypingStatus(QString projectId);
    /// A typing send that fails in transport completes normally.
    QCoro::Task<> sendTypingStatus(QString conversationId);
    QCoro::Task<> sendProjectTypingStatus(QString projectId);

    /// `isInternal` is not sent to a conversation.
    QCoro::Task<Message> sendMessage(QString conversationId, OutgoingMessage message);
    QCoro::Task<Message> sendMediaMessage(QString conversationId, OutgoingMedia media);
    QCoro::Task<Message> sendProjectMessage(QString projectId, OutgoingMessage message);
    QCoro::Task<Message> sendProjectMediaMessage(QString projectId, OutgoingMedia media);

    virtual QCoro::Task<Conversation> startConversation(QString message,
        std::optional<QString> userId, ConversationType type,
        std::optional<QString> otherCompanyId = std::nullopt);
    QCoro::Task<Conversation> startGroupConversation(
        QString message, std::optional<QString> name, QStringList userIds);
    QCoro::Task<Conversation> archiveConversation(QString conversationId);
    QCoro::Task<Conversation> unarchiveConversation(QString conversationId);
    QCoro::Task<Conversation> addGroupParticipant(QString conversationId, QString userId);
    QCoro::Task<Conversation> removeGroupParticipant(QString conversationId, QString userId);
    QCoro::Task<Conversation> updateGroupConversation(QString conversationId,
        std::optional<QString> avatarPath = std::nullopt,
        std::optional<QString> name = std::nullopt);

private:
    QCoro::Task<Message> postMessage(QString path, http::Body body, QByteArray idempotencyKey);
    QCoro::Task<TypingState> readTyping(QString path, QString failureLine, bool projectShape);
    QCoro::Task<> sendTyping(QString path);

    std::shared_ptr<ApiClient> _client;
};

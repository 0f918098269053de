#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/support_chat.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// A chat session with its messages, as opening, polling and starting a human chat give it.
struct SupportChatSessionBundle {
    std::optional<SupportChatSession> session;
    QList<SupportChatMessage> messages;
};

/// The session and the stored message after a message was sent.
struct SupportChatSendResult {
    SupportChatSession session;
    SupportChatMessage message;
};

/// The live support chat, with the assistant ("concierge") or a human agent ("human"), named by
/// each request's `kind`.
class SupportChatDataSource : public BaseDataSource {
public:
    explicit SupportChatDataSource(std::shared_ptr<ApiClient> client);

    virtual QCoro::Task<SupportChatSessionBundle> getOrCreateSession(
        QString kind, std::optional<QString> sessionId);
    /// The messages after `after`, a message id the caller holds.
    virtual QCoro::Task<SupportChatSessionBundle> pollMessages(
        QString kind, QString sessionId, std::optional<QString> after);
    /// `attachments` are the descriptions `uploadAttachment` gave.
    virtual QCoro::Task<SupportChatSendResult> sendMessage(
        QString content, QList<Json> attachments, QString kind);
    /// The uploaded file's description.
    virtual QCoro::Task<Json> uploadAttachment(QByteArray bytes, QString fileName, QString kind);
    /// The chat message the action produced, when the reply carries one, also with a refusal.
    virtual QCoro::Task<std::optional<SupportChatMessage>> confirmAction(QString actionId);
    virtual QCoro::Task<std::optional<SupportChatMessage>> cancelAction(QString actionId);
    virtual QCoro::Task<SupportChatSession> resetSession(QString sessionId);
    virtual QCoro::Task<SupportChatSessionBundle> startHumanChat();
    virtual QCoro::Task<> endHumanChat();

private:
    QCoro::Task<SupportChatSessionBundle> getBundle(QString path, http::Query query);
    QCoro::Task<std::optional<SupportChatMessage>> postAction(QString path);

    std::shared_ptr<ApiClient> _client;
};

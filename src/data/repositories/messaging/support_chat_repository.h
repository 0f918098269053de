/*
 * Declares the support chat repository, whose operations are QCoro tasks over one shared data
 * source.
 */
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

// Declarations are enough to name these types in a task's return type; code that awaits a result
// includes the model's own header.
class SupportChatDataSource;
struct SupportChatMessage;
struct SupportChatSendResult;
struct SupportChatSession;
struct SupportChatSessionBundle;

/// The assistant chat ("concierge") and the live chat with support staff ("human"), named by
/// `kind`. Failures arrive as the data source typed them.
class SupportChatRepository {
public:
    using Json = nlohmann::ordered_json;

    explicit SupportChatRepository(std::shared_ptr<SupportChatDataSource> dataSource);

    QCoro::Task<SupportChatSessionBundle> getOrCreateSession(
        QString kind, std::optional<QString> sessionId);
    QCoro::Task<SupportChatSessionBundle> pollMessages(
        QString kind, QString sessionId, std::optional<QString> after);
    QCoro::Task<SupportChatSendResult> sendMessage(
        QString content, QList<Json> attachments, QString kind);
    QCoro::Task<Json> uploadAttachment(QByteArray bytes, QString fileName, QString kind);
    // The result may be empty even when the call succeeds, so check it before reading the message.
    // The same goes for cancelAction.
    QCoro::Task<std::optional<SupportChatMessage>> confirmAction(QString actionId);
    QCoro::Task<std::optional<SupportChatMessage>> cancelAction(QString actionId);
    QCoro::Task<SupportChatSession> resetSession(QString sessionId);
    QCoro::Task<SupportChatSessionBundle> startHumanChat();
    QCoro::Task<> endHumanChat();

private:
    // A running task takes no reference of its own, so the data source needs an owner until the
    // task ends.
    std::shared_ptr<SupportChatDataSource> _dataSource;
};

/*
 * Awaits the support chat data source for each session, message, attachment and action call, and
 * hands back what it gives. The caller supplies `kind` and the session id where they are needed,
 * as nothing about the current chat is stored here.
 */
#include "data/repositories/messaging/support_chat_repository.h"

#include "data/datasources/messaging/support_chat_datasource.h"

#include <nlohmann/json.hpp>

SupportChatRepository::SupportChatRepository(std::shared_ptr<SupportChatDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<SupportChatSessionBundle> SupportChatRepository::getOrCreateSession(
    QString kind, std::optional<QString> sessionId)
{
    co_return co_await _dataSource->getOrCreateSession(kind, sessionId);
}

// An empty `after` goes on as an empty optional, not as an empty string.
QCoro::Task<SupportChatSessionBundle> SupportChatRepository::pollMessages(
    QString kind, QString sessionId, std::optional<QString> after)
{
    co_return co_await _dataSource->pollMessages(kind, sessionId, after);
}

// Parameters are taken by value so that the coroutine frame owns them while the request is
// suspended; references could outlive the caller's strings.
QCoro::Task<SupportChatSendResult> SupportChatRepository::sendMessage(
    QString content, QList<Json> attachments, QString kind)
{
    co_return co_await _dataSource->sendMessage(content, attachments, kind);
}

QCoro::Task<SupportChatRepository::Json> SupportChatRepository::uploadAttachment(
    QByteArray bytes, QString fileName, QString kind)
{
    co_return co_await _dataSource->uploadAttachment(bytes, fileName, kind);
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatRepository::confirmAction(
    QString actionId)
{
    co_return co_await _dataSource->confirmAction(actionId);
}

QCoro::Task<std::optional<SupportChatMessage>> SupportChatRepository::cancelAction(QString actionId)
{
    co_return co_await _dataSource->cancelAction(actionId);
}

QCoro::Task<SupportChatSession> SupportChatRepository::resetSession(QString sessionId)
{
    co_return co_await _dataSource->resetSession(sessionId);
}

QCoro::Task<SupportChatSessionBundle> SupportChatRepository::startHumanChat()
{
    co_return co_await _dataSource->startHumanChat();
}

// Gives no value, yet the await is needed: it rethrows the data source's failure here and so
// passes it on.
QCoro::Task<> SupportChatRepository::endHumanChat()
{
    co_await _dataSource->endHumanChat();
}

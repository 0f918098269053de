/*
 * Passes two chat operations on to the message data source, filling in the fixed arguments of a
 * company-to-company conversation.
 */
#include "data/repositories/messaging/message_repository.h"

#include "data/datasources/messaging/message_datasource.h"

MessageRepository::MessageRepository(std::shared_ptr<MessageDataSource> dataSource)
    : _dataSource(std::move(dataSource))
{ }

QCoro::Task<> MessageRepository::markProjectAsRead(QString projectId, bool internal)
{
    co_await _dataSource->markProjectAsRead(projectId, internal);
}

QCoro::Task<Conversation> MessageRepository::startConversation(
    QString message, QString otherCompanyId)
{
    const std::optional<QString> noUser;
    // The optional is set even when the id is an empty string, so the data source receives a
    // company id value either way.
    const std::optional<QString> otherCompany = otherCompanyId;
    co_return co_await _dataSource->startConversation(
        message, noUser, ConversationType::External, otherCompany);
}

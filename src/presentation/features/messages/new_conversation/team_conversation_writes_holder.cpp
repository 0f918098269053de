#include "presentation/features/messages/new_conversation/team_conversation_writes_holder.h"

#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read; what its writes change reloads
// through the notices they send.

QCoro::Task<Conversation> TeamConversationWritesHolder::start(QString message, QString userId)
{
    const auto source = read(messageDataSourceProvider);
    auto starting = source->startConversation(
        std::move(message), std::move(userId), ConversationType::Internal);
    co_return co_await std::move(starting);
}

QCoro::Task<Conversation> TeamConversationWritesHolder::startGroup(
    QString message, std::optional<QString> name, QStringList userIds)
{
    const auto source = read(messageDataSourceProvider);
    auto starting
        = source->startGroupConversation(std::move(message), std::move(name), std::move(userIds));
    co_return co_await std::move(starting);
}

/*
 * Fetches one conversation's messages for chatMessagesProvider, declaring the conversations
 * resource and watching the message data source on ref before the request is awaited.
 */
#include "presentation/common/support/live_chat_messages_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"

QCoro::Task<QList<Message>> loadChatMessages(state::Ref &ref, QString conversationId)
{
    ref.reads({ backendresource::conversations });
    const auto dataSource = ref.watch(messageDataSourceProvider);
    auto pending = dataSource->getMessages(std::move(conversationId));
    co_return co_await std::move(pending);
}

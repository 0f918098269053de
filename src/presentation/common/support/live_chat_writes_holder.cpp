/*
 * Carries out the live chat writes by passing them to the message and widget block data sources.
 * Each method starts the source's task and awaits it, so an exception from the source travels
 * through the returned task to the caller. Banning joins both sources in a fixed order, while
 * unbanning first has to turn an e-mail into a block id.
 */
#include "presentation/common/support/live_chat_writes_holder.h"

#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"
#include "data/datasources/messaging/widget_block_datasource.h"
#include "data/datasources/messaging/widget_block_datasource_provider.h"
#include "presentation/common/support/live_chat_rules.h"

#include <nlohmann/json.hpp>

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> LiveChatWritesHolder::sendMessage(QString conversationId, QString text)
{
    const auto source = read(messageDataSourceProvider);
    auto sending
        = source->sendMessage(std::move(conversationId), OutgoingMessage { .content = text });
    co_await std::move(sending);
}

QCoro::Task<> LiveChatWritesHolder::markRead(QString conversationId)
{
    const auto source = read(messageDataSourceProvider);
    auto marking = source->markConversationAsRead(std::move(conversationId));
    co_await std::move(marking);
}

QCoro::Task<> LiveChatWritesHolder::archive(QString conversationId)
{
    const auto source = read(messageDataSourceProvider);
    auto archiving = source->archiveConversation(std::move(conversationId));
    co_await std::move(archiving);
}

QCoro::Task<> LiveChatWritesHolder::unarchive(QString conversationId)
{
    const auto source = read(messageDataSourceProvider);
    auto reopening = source->unarchiveConversation(std::move(conversationId));
    co_await std::move(reopening);
}

QCoro::Task<> LiveChatWritesHolder::ban(
    QString email, std::optional<QString> reason, QString conversationId)
{
    const auto blocks = read(widgetBlockDataSourceProvider);
    // Both sources are fetched before the first co_await, so nothing after it uses the holder.
    const auto messages = read(messageDataSourceProvider);
    auto blocking = blocks->block(std::move(email), std::move(reason));
    // Archiving starts only once the block has succeeded: a throw here leaves the chat open. A
    // failure of the archiving itself does not undo the block.
    co_await std::move(blocking);
    auto archiving = messages->archiveConversation(std::move(conversationId));
    co_await std::move(archiving);
}

QCoro::Task<bool> LiveChatWritesHolder::unban(QString email)
{
    const auto source = read(widgetBlockDataSourceProvider);
    auto listing = source->list();
    const nlohmann::ordered_json blocks = co_await std::move(listing);
    std::optional<QString> id;
    // An answer that is not an array counts as an empty list, which ends in false rather than an
    // exception.
    for (const auto &block : blocks.is_array() ? blocks : nlohmann::ordered_json::array()) {
        if (block.is_object() && widgetBlockEmail(block) == email.toLower()) {
            // The first match ends the search even without an id; the result is then false, as
            // with no match.
            id = widgetBlockId(block);
            break;
        }
    }
    if (!id)
        co_return false;
    auto unblocking = source->unblock(*id);
    co_await std::move(unblocking);
    co_return true;
}

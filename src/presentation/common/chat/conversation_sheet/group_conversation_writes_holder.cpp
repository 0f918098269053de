/*
 * Forwards a group's writes to the message data source and returns the group that the backend
 * answers with. The four methods follow one path: read the source, start its call, await it,
 * return the result. They catch nothing, so a failure travels through the task to whoever awaits
 * it.
 */
#include "presentation/common/chat/conversation_sheet/group_conversation_writes_holder.h"

#include "data/datasources/messaging/message_datasource.h"
#include "data/datasources/messaging/message_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<Conversation> GroupConversationWritesHolder::addParticipant(
    QString conversationId, QString userId)
{
    // The ids are taken by value, so the coroutine owns them and can move them on without
    // depending on the caller's strings.
    const auto source = read(messageDataSourceProvider);
    auto adding = source->addGroupParticipant(std::move(conversationId), std::move(userId));
    const Conversation group = co_await std::move(adding);
    co_return group;
}

QCoro::Task<Conversation> GroupConversationWritesHolder::removeParticipant(
    QString conversationId, QString userId)
{
    const auto source = read(messageDataSourceProvider);
    auto removing = source->removeGroupParticipant(std::move(conversationId), std::move(userId));
    const Conversation group = co_await std::move(removing);
    co_return group;
}

QCoro::Task<Conversation> GroupConversationWritesHolder::rename(
    QString conversationId, QString name)
{
    const auto source = read(messageDataSourceProvider);
    // One backend call serves both rename and photo change, with the photo before the name. The
    // empty photo argument here marks it as not part of this update.
    auto renaming
        = source->updateGroupConversation(std::move(conversationId), std::nullopt, std::move(name));
    const Conversation group = co_await std::move(renaming);
    co_return group;
}

QCoro::Task<Conversation> GroupConversationWritesHolder::changePhoto(
    QString conversationId, QString photoPath)
{
    const auto source = read(messageDataSourceProvider);
    // The name is left out, so just the photo path is sent.
    auto changing
        = source->updateGroupConversation(std::move(conversationId), std::move(photoPath));
    const Conversation group = co_await std::move(changing);
    co_return group;
}

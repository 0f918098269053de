/*
 * Starts a conversation with the company of the key and mirrors the request in the notifier's
 * state: empty at first, then loading, then the conversation or the error.
 */
#include "presentation/features/company/providers/company_conversation_provider.h"

#include "data/repositories/messaging/message_repository_provider.h"

QCoro::Task<std::optional<Conversation>> CompanyConversation::build()
{
    co_return std::nullopt;
}

QCoro::Task<Conversation> CompanyConversation::startConversation(QString message)
{
    setState(state::AsyncValue<std::optional<Conversation>>::loading());
    try {
        const auto repository = read(messageRepositoryProvider);
        const QString companyId = _companyId;
        Conversation conversation = co_await repository->startConversation(message, companyId);
        setData(conversation);
        co_return conversation;
    } catch (...) {
        // The failure goes both ways: into the state for whoever watches it, and by the rethrow to
        // the caller awaiting the task.
        setState(state::AsyncValue<std::optional<Conversation>>::error(std::current_exception()));
        throw;
    }
}

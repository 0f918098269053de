/*
 * Sends a new support ticket through the repository, marks the state as loading while the request
 * runs and turns a thrown failure into a message in that state, so the caller gets either the
 * ticket or nothing.
 */
#include "presentation/common/support/tickets/create_ticket_notifier.h"

#include "core/errors/error_messages.h"
#include "data/repositories/messaging/support_repository_provider.h"

CreateTicketState CreateTicketState::copyWith(bool loading, std::optional<QString> failure) const
{
    // Built afresh, not copied from this state: with an error held, copyWith(true) gives loading
    // and no error.
    return { .isLoading = loading, .error = std::move(failure) };
}

QCoro::Task<std::optional<SupportTicket>> CreateTicketNotifier::createTicket(
    std::optional<QString> appContext, QString category, QString description, QString priority,
    QString subject, std::optional<QString> systemModule,
    std::optional<QList<PendingAttachment>> attachments)
{
    setState(state().copyWith(true));
    // Kept: no reads declared; the tickets list declares the resource the new ticket changes.
    const auto repository = read(supportRepositoryProvider);
    std::exception_ptr failure;
    try {
        auto sent = repository->createTicket(std::move(subject), std::move(description),
            std::move(category), std::move(priority), std::move(systemModule),
            std::move(appContext), std::move(attachments));
        SupportTicket ticket = co_await std::move(sent);
        // The ticket is returned even when the notifier is no longer mounted; only the state
        // change is skipped.
        if (mounted())
            setState(state().copyWith(false));
        co_return ticket;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached only after a throw, since success returns inside the try.
    if (mounted())
        setState(state().copyWith(false, friendlyErrorMessage(failure)));
    co_return std::nullopt;
}

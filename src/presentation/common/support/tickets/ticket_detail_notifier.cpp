#include "presentation/common/support/tickets/ticket_detail_notifier.h"

#include "core/errors/error_messages.h"
#include "data/repositories/messaging/support_repository_provider.h"

TicketDetailState TicketDetailState::copyWith(const Changes &changes) const
{
    TicketDetailState next = *this;
    if (changes.ticket)
        next.ticket = *changes.ticket;
    if (changes.isLoading)
        next.isLoading = *changes.isLoading;
    if (changes.isSendingMessage)
        next.isSendingMessage = *changes.isSendingMessage;
    next.error = changes.error;
    return next;
}

QCoro::Task<> TicketDetailNotifier::loadTicket()
{
    const quint64 generation = ++_loadGeneration;
    setState(state().copyWith({ .isLoading = true }));
    const auto repository = read(supportRepositoryProvider);
    std::optional<SupportTicket> ticket;
    std::optional<QString> failure;
    try {
        auto fetching = repository->getTicket(_ticketId);
        ticket = co_await std::move(fetching);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!mounted() || generation != _loadGeneration)
        co_return;
    if (!ticket) {
        setState(state().copyWith({ .isLoading = false, .error = failure }));
        co_return;
    }
    setState(state().copyWith({ .ticket = ticket, .isLoading = false }));
}

QCoro::Task<bool> TicketDetailNotifier::sendMessage(
    std::optional<QList<PendingAttachment>> attachments, QString message,
    std::optional<QString> status)
{
    setState(state().copyWith({ .isSendingMessage = true }));
    const auto repository = read(supportRepositoryProvider);
    std::optional<QString> failure;
    try {
        auto adding = repository->addMessage(_ticketId, message, status, attachments);
        co_await std::move(adding);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!mounted())
        co_return !failure;
    if (failure) {
        setState(state().copyWith({ .isSendingMessage = false, .error = failure }));
        co_return false;
    }
    auto reloading = loadTicket();
    co_await std::move(reloading);
    if (mounted())
        setState(state().copyWith({ .isSendingMessage = false, .error = state().error }));
    co_return true;
}

QCoro::Task<bool> TicketDetailNotifier::writeThenReload(std::function<QCoro::Task<>()> write)
{
    std::optional<QString> failure;
    try {
        auto writing = write();
        co_await std::move(writing);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!mounted())
        co_return !failure;
    if (failure) {
        setState(state().copyWith({ .error = failure }));
        co_return false;
    }
    auto reloading = loadTicket();
    co_await std::move(reloading);
    co_return true;
}

QCoro::Task<bool> TicketDetailNotifier::rateTicket(std::optional<QString> comment, qint64 rating)
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = writeThenReload([repository, id = _ticketId, rating, comment] {
        return repository->rateTicket(id, rating, comment);
    });
    co_return co_await std::move(writing);
}

QCoro::Task<bool> TicketDetailNotifier::reopenTicket(std::optional<QString> reason)
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = writeThenReload(
        [repository, id = _ticketId, reason] { return repository->reopenTicket(id, reason); });
    co_return co_await std::move(writing);
}

QCoro::Task<bool> TicketDetailNotifier::resolveTicket()
{
    const auto repository = read(supportRepositoryProvider);
    auto writing
        = writeThenReload([repository, id = _ticketId] { return repository->resolveTicket(id); });
    co_return co_await std::move(writing);
}

QCoro::Task<bool> TicketDetailNotifier::deleteMessage(QString messageId)
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = writeThenReload([repository, id = _ticketId, messageId] {
        return repository->deleteMessage(messageId, id);
    });
    co_return co_await std::move(writing);
}

QCoro::Task<> TicketDetailNotifier::downloadAttachment(QString attachmentId, QString localPath)
{
    const auto repository = read(supportRepositoryProvider);
    auto downloading = repository->downloadAttachment(attachmentId, localPath, _ticketId);
    co_await std::move(downloading);
}

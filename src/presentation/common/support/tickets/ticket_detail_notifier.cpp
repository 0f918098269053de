/*
 * Loads one ticket and runs the actions on its thread. Each load takes a new number from a shared
 * counter, and a reply is used only while its number is still the latest. The actions go through
 * write(), which turns a failure into false and, after a success, waits for the readers of the
 * ticket resource. The ticket and the sending flag are also held as members, because a rebuild
 * replaces the state.
 */
#include "presentation/common/support/tickets/ticket_detail_notifier.h"

#include "core/network/backend_resources.h"
#include "data/repositories/messaging/support_repository_provider.h"

#include "state/paged_list.h"

TicketDetailState TicketDetailState::copyWith(const Changes &changes) const
{
    TicketDetailState next = *this;
    // The outer optional says whether to change the ticket, the inner one is the new value, so a
    // change can also set it to none.
    if (changes.ticket)
        next.ticket = *changes.ticket;
    if (changes.isLoading)
        next.isLoading = *changes.isLoading;
    if (changes.isSendingMessage)
        next.isSendingMessage = *changes.isSendingMessage;
    next.failure = changes.failure;
    return next;
}

TicketDetailState TicketDetailNotifier::build()
{
    reads({ backendresource::supportTickets });
    // Overtakes a load still running: if load 1 is waiting when a rebuild makes the counter 2, the
    // reply to 1 no longer matches and is dropped.
    const quint64 generation = ++_loadGeneration;
    loadAfterBuild(generation);
    return { .ticket = _ticket, .isLoading = true, .isSendingMessage = _sending };
}

QCoro::Task<> TicketDetailNotifier::loadAfterBuild(quint64 generation)
{
    const auto self = shared_from_this();
    // Waits until build() has returned, as load() sets a state that must not come before the one
    // build() gives.
    co_await state::detail::afterBuild();
    // A loadTicket() called during the wait has raised the counter, so this load is given up
    // before it asks the backend.
    if (mounted() && generation == _loadGeneration)
        co_await load(generation);
}

QCoro::Task<> TicketDetailNotifier::loadTicket()
{
    const auto self = shared_from_this();
    const quint64 generation = ++_loadGeneration;
    setState(state().copyWith({ .isLoading = true }));
    co_await load(generation);
}

// Takes no reference to the notifier itself: both callers hold `self` until it ends, and a new
// caller must do the same.
QCoro::Task<> TicketDetailNotifier::load(quint64 generation)
{
    const auto repository = read(supportRepositoryProvider);
    std::optional<SupportTicket> ticket;
    std::exception_ptr failure;
    try {
        auto fetching = repository->getTicket(_ticketId);
        ticket = co_await std::move(fetching);
    } catch (...) {
        failure = std::current_exception();
    }
    // Leaves isLoading alone when overtaken, since the newer load clears it.
    if (!mounted() || generation != _loadGeneration)
        co_return;
    if (!ticket) {
        // No ticket is named in the change, so the one shown stays beside the failure.
        setState(state().copyWith({ .isLoading = false, .failure = failure }));
        co_return;
    }
    // Kept for the next build, which starts from this member and not from the state.
    _ticket = ticket;
    setState(state().copyWith({ .ticket = ticket, .isLoading = false }));
}

QCoro::Task<bool> TicketDetailNotifier::sendMessage(
    std::optional<QList<PendingAttachment>> attachments, QString message,
    std::optional<QString> status)
{
    // Set as a member too, so that the rebuild this write causes still shows the reply as being
    // sent.
    _sending = true;
    setState(state().copyWith({ .isSendingMessage = true, .failure = state().failure }));
    const auto repository = read(supportRepositoryProvider);
    auto writing = write([repository, id = _ticketId, message, status, attachments] {
        return repository->addMessage(id, message, status, attachments);
    });
    const bool sent = co_await std::move(writing);
    if (mounted()) {
        _sending = false;
        // The failure is passed on because copyWith would clear it; it is read after the wait, so
        // one from a reload in the meantime is kept.
        setState(state().copyWith({ .isSendingMessage = false, .failure = state().failure }));
    }
    co_return sent;
}

QCoro::Task<bool> TicketDetailNotifier::write(std::function<QCoro::Task<>()> writing)
{
    const auto self = shared_from_this();
    try {
        auto written = writing();
        co_await std::move(written);
    } catch (...) {
        co_return false;
    }
    // Only a write that went through gets here, so a refused one answers at once without waiting
    // for a reload.
    auto settling = readersSettled(backendresource::supportTickets);
    co_await std::move(settling);
    co_return true;
}

QCoro::Task<bool> TicketDetailNotifier::rateTicket(std::optional<QString> comment, qint64 rating)
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = write([repository, id = _ticketId, rating, comment] {
        return repository->rateTicket(id, rating, comment);
    });
    co_return co_await std::move(writing);
}

QCoro::Task<bool> TicketDetailNotifier::reopenTicket(std::optional<QString> reason)
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = write(
        [repository, id = _ticketId, reason] { return repository->reopenTicket(id, reason); });
    co_return co_await std::move(writing);
}

QCoro::Task<bool> TicketDetailNotifier::resolveTicket()
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = write([repository, id = _ticketId] { return repository->resolveTicket(id); });
    co_return co_await std::move(writing);
}

QCoro::Task<bool> TicketDetailNotifier::deleteMessage(QString messageId)
{
    const auto repository = read(supportRepositoryProvider);
    auto writing = write([repository, id = _ticketId, messageId] {
        // The message id comes first and the ticket id second; both are strings, so a swap would
        // compile.
        return repository->deleteMessage(messageId, id);
    });
    co_return co_await std::move(writing);
}

QCoro::Task<> TicketDetailNotifier::downloadAttachment(QString attachmentId, QString localPath)
{
    const auto repository = read(supportRepositoryProvider);
    // Does not go through write(), which would swallow the failure the caller is to get.
    auto downloading = repository->downloadAttachment(attachmentId, localPath, _ticketId);
    co_await std::move(downloading);
}

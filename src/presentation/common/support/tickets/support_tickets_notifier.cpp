#include "presentation/common/support/tickets/support_tickets_notifier.h"

#include "core/errors/error_messages.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/clock_wait.h"
#include "data/datasources/messaging/support_data_source.h"
#include "data/repositories/messaging/support_repository_provider.h"

using namespace Qt::StringLiterals;

SupportTicketsState SupportTicketsState::copyWith(const Changes &changes) const
{
    SupportTicketsState next = *this;
    if (changes.tickets)
        next.tickets = *changes.tickets;
    if (changes.isLoading)
        next.isLoading = *changes.isLoading;
    if (changes.isLoadingMore)
        next.isLoadingMore = *changes.isLoadingMore;
    next.error = changes.error;
    if (changes.currentPage)
        next.currentPage = *changes.currentPage;
    if (changes.totalPages)
        next.totalPages = *changes.totalPages;
    if (changes.total)
        next.total = *changes.total;
    if (changes.statusFilter)
        next.statusFilter = *changes.statusFilter;
    if (changes.openCount)
        next.openCount = *changes.openCount;
    if (changes.closedCount)
        next.closedCount = *changes.closedCount;
    return next;
}

QCoro::Task<> SupportTicketsNotifier::loadTickets(std::optional<QString> status)
{
    const quint64 generation = ++_loadGeneration;
    setState(state().copyWith({ .isLoading = true, .statusFilter = status }));
    const auto repository = read(supportRepositoryProvider);
    const auto clock = read(appClockProvider);
    std::optional<TicketListPage> page;
    std::optional<QString> failure;
    try {
        auto limited = withTimeout(repository->getTickets(1, status), kFirstPageLimit,
            u"Loading the tickets timed out"_s, clock);
        page = co_await std::move(limited);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!mounted() || generation != _loadGeneration)
        co_return;
    if (!page) {
        setState(state().copyWith({ .isLoading = false, .error = failure }));
        co_return;
    }
    setState(state().copyWith({ .tickets = page->tickets,
        .isLoading = false,
        .currentPage = 1,
        .totalPages = page->totalPages,
        .total = page->total,
        .openCount = page->openCount,
        .closedCount = page->closedCount }));
}

QCoro::Task<> SupportTicketsNotifier::loadMore()
{
    const SupportTicketsState before = state();
    if (before.isLoadingMore || before.currentPage >= before.totalPages)
        co_return;
    // A page of a filter that a newer first load replaced stays out of the new list.
    const quint64 generation = _loadGeneration;
    const qint64 next = before.currentPage + 1;
    setState(before.copyWith({ .isLoadingMore = true }));
    const auto repository = read(supportRepositoryProvider);
    std::optional<TicketListPage> page;
    std::optional<QString> failure;
    try {
        auto fetching = repository->getTickets(next, before.statusFilter);
        page = co_await std::move(fetching);
    } catch (...) {
        failure = friendlyErrorMessage(std::current_exception());
    }
    if (!mounted())
        co_return;
    const SupportTicketsState now = state();
    if (generation != _loadGeneration) {
        setState(now.copyWith({ .isLoadingMore = false, .error = now.error }));
        co_return;
    }
    if (!page) {
        setState(now.copyWith({ .isLoadingMore = false, .error = failure }));
        co_return;
    }
    setState(now.copyWith({ .tickets = now.tickets + page->tickets,
        .isLoadingMore = false,
        .currentPage = next,
        .totalPages = page->totalPages,
        .total = page->total,
        .openCount = page->openCount,
        .closedCount = page->closedCount }));
}

#include "presentation/common/support/tickets/support_tickets_notifier.h"

#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/tasks/clock_wait.h"
#include "data/datasources/messaging/support_data_source.h"
#include "data/repositories/messaging/support_repository_provider.h"

using namespace Qt::StringLiterals;

// Every build reads(...) the tickets through `startFrom`: a reply, a new ticket or a change of
// status loads the pages again while the tab shows them.
SupportTicketsNotifier::SupportTicketsNotifier()
    : PagedList(state::FirstPageLoad::OnDemand, { backendresource::supportTickets })
{ }

QCoro::Task<state::Page<SupportTicket>> SupportTicketsNotifier::fetchPage(
    std::optional<QString> status, int page)
{
    const auto self = shared_from_this();
    const quint64 asked = generation();
    const auto repository = read(supportRepositoryProvider);
    auto fetching = repository->getTickets(page, status);
    TicketListPage answer;
    if (page == 1) {
        auto limited = withTimeout(std::move(fetching), kFirstPageLimit,
            u"Loading the tickets timed out"_s, read(appClockProvider));
        answer = co_await std::move(limited);
    } else {
        answer = co_await std::move(fetching);
    }
    // The counts of a list that started over since are not the list's.
    if (mounted() && generation() == asked) {
        _openCount = answer.openCount;
        _closedCount = answer.closedCount;
    }
    co_return state::Page<SupportTicket> { std::move(answer.tickets), int(page),
        int(answer.totalPages), int(answer.total) };
}

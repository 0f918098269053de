/*
 * Holds the query of the paged client list and turns a change of search or filter into a new query
 * for the base class. A setter copies the current query, changes one field and passes the copy on;
 * clearFilters starts from a default query instead. changeQuery stands in front of setQuery and
 * drops a query equal to the current one, while setTags and clearFilters go to setQuery directly.
 * fetchPage asks the repository for one page and repacks the answer as a state::Page.
 */
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kPaginatedClientsRegistration(
    u"paginatedClientsProvider"_s, paginatedClientsProvider);

} // namespace

// Each build reads(...) the list's resources through `startFrom`: the clients, and the
// projects, quotes and orders that each row counts.
PaginatedClientsNotifier::PaginatedClientsNotifier()
    : PagedList(state::FirstPageLoad::OnBuild,
        { backendresource::clients, backendresource::projects, backendresource::quotes,
            backendresource::orders })
{ }

PaginatedClientsNotifier::Value PaginatedClientsNotifier::build()
{
    // The id itself is not used here: watching it makes a change of company run build() again, and
    // the default query below then carries no filter over.
    watch(currentCompanyIdProvider);
    return startFrom(ClientPageQuery {});
}

QCoro::Task<state::Page<Client>> PaginatedClientsNotifier::fetchPage(
    ClientPageQuery query, int page)
{
    const auto repository = read(crmRepositoryProvider);
    // Replaces whatever page number the query carried, so `page` alone decides which page is asked
    // for.
    query.page = page;
    auto loading = repository->getClientsPaginated(std::move(query));
    const PaginatedClients answer = co_await std::move(loading);
    co_return state::Page<Client> { answer.data, answer.page, answer.lastPage, answer.total };
}

QCoro::Task<> PaginatedClientsNotifier::changeQuery(ClientPageQuery next)
{
    if (next == query())
        co_return;
    auto changing = setQuery(std::move(next));
    co_await std::move(changing);
}

QCoro::Task<> PaginatedClientsNotifier::setSearch(QString text)
{
    const QString trimmed = text.trimmed();
    ClientPageQuery next = query();
    // "  ann " becomes "ann" and "   " becomes nullopt, so blank text compares equal to having no
    // search and changeQuery can drop it.
    next.search = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    auto changing = changeQuery(std::move(next));
    co_await std::move(changing);
}

QCoro::Task<> PaginatedClientsNotifier::setTags(QStringList tags)
{
    ClientPageQuery next = query();
    next.tags = std::move(tags);
    auto changing = setQuery(std::move(next));
    co_await std::move(changing);
}

QCoro::Task<> PaginatedClientsNotifier::setSource(std::optional<QString> source)
{
    ClientPageQuery next = query();
    next.source = std::move(source);
    auto changing = changeQuery(std::move(next));
    co_await std::move(changing);
}

QCoro::Task<> PaginatedClientsNotifier::setType(std::optional<QString> type)
{
    ClientPageQuery next = query();
    next.type = std::move(type);
    auto changing = changeQuery(std::move(next));
    co_await std::move(changing);
}

QCoro::Task<> PaginatedClientsNotifier::setStatus(std::optional<QString> status)
{
    ClientPageQuery next = query();
    next.status = std::move(status);
    auto changing = changeQuery(std::move(next));
    co_await std::move(changing);
}

QCoro::Task<> PaginatedClientsNotifier::clearFilters(bool includeSearch)
{
    // Starting from a default query also clears any filter field added to ClientPageQuery later.
    ClientPageQuery next;
    if (!includeSearch)
        next.search = query().search;
    auto changing = setQuery(std::move(next));
    co_await std::move(changing);
}

/*
 * Loads the client lists behind the provider families of the header. Each loader names the backend
 * resources its result rests on, watches the repository provider, turns its key into a query and
 * awaits the answer. Every use of ref comes before the co_await, so no loader touches it after
 * being suspended.
 */
#include "presentation/common/clients/client_lists_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QHashFunctions>

using namespace Qt::StringLiterals;

namespace {

constexpr int kAccountClientsPageSize = 50;

// A listed client carries the counts of its projects, quotes and orders.
QStringList clientFigureResources()
{
    return { backendresource::clients, backendresource::projects, backendresource::quotes,
        backendresource::orders };
}

} // namespace

std::size_t qHash(const ClientsListKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.all, key.includeInactive);
}

std::size_t qHash(const ClientsSearchKey &key, std::size_t seed)
{
    // A missing search hashes like an empty one, while operator== keeps the two apart. That is a
    // permitted collision: the keys share a hash but remain different keys.
    return qHashMulti(seed, key.perPage, key.search.value_or(QString()));
}

std::size_t qHash(const AccountClientsKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.accountId, key.search.value_or(QString()));
}

QCoro::Task<QList<Client>> loadClientsList(state::Ref &ref, ClientsListKey key)
{
    ref.reads(clientFigureResources());
    const auto repository = ref.watch(crmRepositoryProvider);
    ClientListQuery query;
    query.all = key.all;
    query.includeInactive = key.includeInactive;
    co_return co_await repository->getClients(query);
}

QCoro::Task<QList<Client>> loadClientsSearch(state::Ref &ref, ClientsSearchKey key)
{
    ref.reads({ backendresource::clients });
    // The value is ignored; the watch is there only to tie this search to the full client list.
    ref.watch(clientsProvider);
    const auto repository = ref.watch(crmRepositoryProvider);
    ClientListQuery query;
    query.all = false;
    query.search = key.search;
    query.perPage = key.perPage;
    co_return co_await repository->getClients(query);
}

QCoro::Task<QList<Client>> loadAccountClients(state::Ref &ref, AccountClientsKey key)
{
    ref.reads(clientFigureResources());
    ref.watch(clientsProvider);
    const auto repository = ref.watch(crmRepositoryProvider);
    ClientListQuery query;
    query.accountId = key.accountId;
    query.search = key.search;
    // Inactive clients are asked for explicitly here, unlike in a search, which leaves the query's
    // own default in place.
    query.includeInactive = true;
    query.perPage = kAccountClientsPageSize;
    co_return co_await repository->getClients(query);
}

QCoro::Task<ClientFilterOptions> loadClientFilterOptions(state::Ref &ref)
{
    ref.reads({ backendresource::clients });
    // The id is not passed to the repository; watching it ties the options to the current company.
    ref.watch(currentCompanyIdProvider);
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getClientFilterOptions();
}

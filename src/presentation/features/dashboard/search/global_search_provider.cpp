/*
 * Runs the global search and, when it finds no clients, fills that group from the client list's
 * own search. The load awaits the two requests in turn and merges them in withClientFallback,
 * which does no loading itself. A failed fallback is logged and counts as empty, while a failure
 * of the main search reaches the caller.
 */
#include "presentation/features/dashboard/search/global_search_provider.h"

#include "core/network/backend_resources.h"
#include "data/labels/client_labels.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace {

constexpr int kMinSearchLength = 2;
constexpr int kFallbackClients = 20;

// The client list's search, whose failure leaves the fallback empty.
QCoro::Task<QList<Client>> fallbackClients(std::shared_ptr<CrmRepository> repository, QString query)
{
    try {
        co_return co_await repository->getClients(
            { .all = false, .perPage = kFallbackClients, .search = query });
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Enhanced search clients fallback error: "_s
                + QString::fromUtf8(failure.what());
        co_return QList<Client> {};
    }
}

} // namespace

// Leaves a result that already has clients untouched, so the two sources are never mixed. Clients
// without a name are skipped, as they would give a row with no title.
GlobalSearchResult withClientFallback(GlobalSearchResult result, const QList<Client> &clients,
    const std::function<QString(ClientType)> &typeLabel)
{
    if (!result.clients.isEmpty())
        return result;
    for (const Client &client : clients) {
        if (client.name.isEmpty())
            continue;
        GlobalSearchItem item;
        item.id = client.id;
        item.type = GlobalSearchResultType::Client;
        item.title = client.name;
        item.subtitle = client.accountName;
        item.extra = typeLabel(client.type);
        // The mobile number stands in when the phone is missing or empty: phone "" with cell "555"
        // gives "555".
        item.phone = client.phone && !client.phone->isEmpty() ? client.phone : client.cell;
        item.email = client.email;
        result.clients.append(item);
    }
    return result;
}

QCoro::Task<GlobalSearchResult> loadEnhancedGlobalSearch(state::Ref &ref, GlobalSearchKey key)
{
    const auto [query, limit] = key;
    // Returns before anything is declared or watched: "a" sends no request, and later writes do
    // not run it again; "ab" is searched.
    if (query.size() < kMinSearchLength)
        co_return GlobalSearchResult {};
    ref.reads({ backendresource::clients, backendresource::projects, backendresource::quotes,
        backendresource::activities, backendresource::orders, backendresource::invoices,
        backendresource::accounts });
    const auto repository = ref.watch(crmRepositoryProvider);
    // One after the other: a search dropped while it waits must leave no request of its own
    // running, whose answer would come back to a coroutine that no longer exists.
    const GlobalSearchResult found = co_await repository->globalSearch(limit, query);
    // The second request is sent only if the first brought no clients.
    const QList<Client> fallback
        = found.clients.isEmpty() ? co_await fallbackClients(repository, query) : QList<Client> {};
    const AppLocalizations l10n = pageTexts(nullptr);
    co_return withClientFallback(
        found, fallback, [&l10n](ClientType type) { return clientTypeLabel(type, l10n); });
}

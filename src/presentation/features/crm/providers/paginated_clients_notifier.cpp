/*
 * Loads the current company's clients page by page and publishes the list as it grows. build()
 * starts over whenever the company changes; the filter setters store their value and call
 * refresh(), which begins again at page one, while loadNextPage() appends. Each restart raises
 * `_generation`, and loadPage() drops answers that belong to an older one, so a slow reply can't
 * overwrite newer results.
 */
#include "presentation/features/crm/providers/paginated_clients_notifier.h"

#include "core/tasks/next_turn.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kPaginatedClientsRegistration(
    u"paginatedClientsProvider"_s, paginatedClientsProvider);

using ClientsValue = state::AsyncValue<QList<Client>>;

} // namespace

state::AsyncValue<QList<Client>> PaginatedClientsNotifier::build()
{
    watch(currentCompanyIdProvider);
    // Raised before anything is reset, so requests still running for the previous company no
    // longer count as current.
    const quint64 generation = ++_generation;
    _loaded.clear();
    _currentPage = 0;
    _lastPage = 1;
    _total = 0;
    _search.reset();
    _typeFilter.reset();
    _sourceFilter.reset();
    _tagFilters.clear();
    _statusFilter.reset();
    _loadingMore = false;
    startFirstLoad(generation);
    return ClientsValue::loading();
}

// If a refresh raises the generation from 3 to 4 while a page is loading, the answer carrying 3
// fails this test. It must be asked again after each suspension, before members are touched.
bool PaginatedClientsNotifier::isCurrent(quint64 generation) const
{
    return mounted() && _generation == generation;
}

QCoro::Task<> PaginatedClientsNotifier::startFirstLoad(quint64 generation)
{
    // Keeps the notifier alive while the coroutine is suspended; otherwise the members read
    // afterwards could be gone.
    const auto self = shared_from_this();
    co_await nextTurn(); // the state exists only once build() has returned
    if (isCurrent(generation))
        co_await loadPage(1, generation);
}

QCoro::Task<> PaginatedClientsNotifier::loadPage(int page, quint64 generation)
{
    const auto self = shared_from_this();
    try {
        const auto repository = read(crmRepositoryProvider);
        ClientPageQuery query;
        query.page = page;
        query.search = _search;
        query.source = _sourceFilter;
        query.status = _statusFilter;
        query.tags = _tagFilters;
        query.type = _typeFilter;
        const PaginatedClients answer = co_await repository->getClientsPaginated(query);
        // Leaves `_loadingMore` alone as well, since by now the flag belongs to the newer
        // generation.
        if (!isCurrent(generation))
            co_return;
        _currentPage = answer.page;
        _lastPage = answer.lastPage;
        _total = answer.total;
        // Page one replaces the list; later pages extend it.
        if (page == 1)
            _loaded = answer.data;
        else
            _loaded.append(answer.data);
        _loadingMore = false;
        setState(ClientsValue::data(_loaded));
    } catch (...) {
        if (!isCurrent(generation))
            co_return;
        _loadingMore = false;
        // Only a failed first page becomes an error. When a later page fails, the loaded clients
        // stay and `_currentPage` is unchanged, so the next loadNextPage() asks for the same page
        // again.
        if (page == 1)
            setState(ClientsValue::error(std::current_exception()));
    }
}

QCoro::Task<> PaginatedClientsNotifier::loadNextPage()
{
    // At page 2 of 3 this goes on to load page 3; at 3 of 3, or while a further page is loading,
    // it returns at once.
    if (_loadingMore || _currentPage >= _lastPage)
        co_return;
    const auto self = shared_from_this();
    _loadingMore = true;
    // The list is unchanged; publishing it notifies listeners after the flag has been raised.
    setState(ClientsValue::data(_loaded));
    co_await loadPage(_currentPage + 1, _generation);
}

// Search and filters survive, unlike in build(), because the setters rely on them for the new
// request.
QCoro::Task<> PaginatedClientsNotifier::refresh()
{
    const auto self = shared_from_this();
    const quint64 generation = ++_generation;
    _loaded.clear();
    _currentPage = 0;
    _loadingMore = false;
    setState(ClientsValue::loading());
    co_await loadPage(1, generation);
}

QCoro::Task<> PaginatedClientsNotifier::setSearch(QString text)
{
    const QString trimmed = text.trimmed();
    const std::optional<QString> search
        = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
    // Compared after trimming, so " anna " following "anna" loads nothing. A blank text counts as
    // no search.
    if (search == _search)
        co_return;
    _search = search;
    co_await refresh();
}

QCoro::Task<> PaginatedClientsNotifier::setTags(QStringList tags)
{
    // Not compared with the old tags: each call reloads, even with the same list.
    _tagFilters = std::move(tags);
    co_await refresh();
}

QCoro::Task<> PaginatedClientsNotifier::setSource(std::optional<QString> source)
{
    if (source == _sourceFilter)
        co_return;
    _sourceFilter = std::move(source);
    co_await refresh();
}

QCoro::Task<> PaginatedClientsNotifier::setType(std::optional<QString> type)
{
    if (type == _typeFilter)
        co_return;
    _typeFilter = std::move(type);
    co_await refresh();
}

QCoro::Task<> PaginatedClientsNotifier::setStatus(std::optional<QString> status)
{
    if (status == _statusFilter)
        co_return;
    _statusFilter = std::move(status);
    co_await refresh();
}

// Resets everything first and reloads once, where calling the setters one by one could load
// several times. The search stays unless `includeSearch` is set.
QCoro::Task<> PaginatedClientsNotifier::clearFilters(bool includeSearch)
{
    _typeFilter.reset();
    _sourceFilter.reset();
    _statusFilter.reset();
    _tagFilters.clear();
    if (includeSearch)
        _search.reset();
    co_await refresh();
}

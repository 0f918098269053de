/*
 * Fetches projects a page at a time and publishes the pages joined into one list. setFilters and
 * refresh restart at page 1 through startQuery, loadNextPage asks for the following page, and both
 * paths end in loadPage. The generation handed to loadPage decides, once the answer is in, whether
 * it may still change the shared list and page numbers.
 */
#include "presentation/features/crm/providers/paginated_projects_notifier.h"

#include "data/repositories/projects/crm_repository_provider.h"

state::AsyncValue<QList<Project>> PaginatedProjectsNotifier::build()
{
    // A rebuild outdates requests still in flight too, so none of them can refill the list cleared
    // here.
    ++_generation;
    _loaded.clear();
    _currentPage = 0;
    _lastPage = 1;
    _loadingMore = false;
    return state::AsyncValue<QList<Project>>::loading();
}

bool PaginatedProjectsNotifier::isCurrent(quint64 generation) const
{
    return mounted() && _generation == generation;
}

QCoro::Task<> PaginatedProjectsNotifier::setFilters(
    std::optional<QString> clientId, std::optional<QString> search, std::optional<QString> status)
{
    _clientId = std::move(clientId);
    _search = std::move(search);
    _status = std::move(status);
    co_await startQuery();
}

QCoro::Task<> PaginatedProjectsNotifier::refresh()
{
    co_await startQuery();
}

QCoro::Task<> PaginatedProjectsNotifier::startQuery()
{
    // Keeps the notifier alive while the coroutine is suspended; the coroutine itself holds only a
    // plain `this`.
    const auto self = shared_from_this();
    const quint64 generation = ++_generation;
    _loaded.clear();
    _currentPage = 0;
    _loadingMore = false;
    setState(state::AsyncValue<QList<Project>>::loading());
    co_await loadPage(1, generation);
}

QCoro::Task<> PaginatedProjectsNotifier::loadNextPage()
{
    // At page 3 of 3 nothing is sent; at page 2 of 3, page 3 is requested.
    if (_loadingMore || _currentPage >= _lastPage)
        co_return;
    const auto self = shared_from_this();
    _loadingMore = true;
    // The flag is set first, so whoever reads isLoadingMore on this state sees true.
    setState(state::AsyncValue<QList<Project>>::data(_loaded));
    co_await loadPage(_currentPage + 1, _generation);
}

QCoro::Task<> PaginatedProjectsNotifier::loadPage(int page, quint64 generation)
{
    const auto self = shared_from_this();
    try {
        const auto repository = read(crmRepositoryProvider);
        ProjectPageQuery query;
        query.page = page;
        query.clientId = _clientId;
        query.search = _search;
        query.status = _status;
        const PaginatedProjects answer = co_await repository->getProjectsPaginated(query);
        if (!isCurrent(generation))
            co_return;
        _currentPage = answer.currentPage;
        _lastPage = answer.lastPage;
        if (page == 1)
            _loaded = answer.data;
        else
            _loaded.append(answer.data);
        _loadingMore = false;
        setState(state::AsyncValue<QList<Project>>::data(_loaded));
    } catch (...) {
        // An outdated failure must not clear the loading flag of a newer query or show its error.
        if (!isCurrent(generation))
            co_return;
        _loadingMore = false;
        // A failed later page leaves the list and _currentPage as they were, so the next
        // loadNextPage asks for the same page again.
        if (page == 1)
            setState(state::AsyncValue<QList<Project>>::error(std::current_exception()));
    }
}

#include "presentation/features/projects/board/paginated_projects_notifier.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository_provider.h"

// The list names what it reads to PagedList, whose every build declares it with reads(...): a
// write to a project reloads the pages loaded.
PaginatedProjectsNotifier::PaginatedProjectsNotifier()
    : PagedList(state::FirstPageLoad::OnDemand, { backendresource::projects })
{ }

QCoro::Task<> PaginatedProjectsNotifier::setFilters(
    std::optional<QString> clientId, std::optional<QString> search, std::optional<QString> status)
{
    ProjectPageQuery next;
    next.clientId = std::move(clientId);
    next.search = std::move(search);
    next.status = std::move(status);
    auto loading = setQuery(std::move(next));
    co_await std::move(loading);
}

QCoro::Task<state::Page<Project>> PaginatedProjectsNotifier::fetchPage(
    ProjectPageQuery query, int page)
{
    const auto repository = read(crmRepositoryProvider);
    query.page = page;
    auto loading = repository->getProjectsPaginated(std::move(query));
    const PaginatedProjects answer = co_await std::move(loading);
    co_return state::Page<Project> { answer.data, answer.currentPage, answer.lastPage,
        answer.total };
}

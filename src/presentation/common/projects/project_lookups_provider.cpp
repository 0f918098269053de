/*
 * Loads projects, their summaries and estimates from the CRM repository for the provider families
 * the header builds on these functions; the PDF export is a plain call beside them. A loader
 * declares with `reads` the backend resources whose writes should make it load again, watches the
 * repository provider, turns its key into a request and awaits the answer. The ref is used only
 * ahead of the first `co_await`, so nothing depends on it once the request is under way.
 */
#include "presentation/common/projects/project_lookups_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include <QHashFunctions>

#include "state/container.h"

using namespace Qt::StringLiterals;

std::size_t qHash(const ProjectsListKey &key, std::size_t seed)
{
    // An absent id hashes as an empty string and an absent page size as -1, so a key without
    // `clientId` and one with an empty `clientId` share a hash. That is allowed: `operator==`
    // still tells them apart, and equal keys get equal hashes.
    return qHashMulti(seed, key.accountId.value_or(QString()), key.clientId.value_or(QString()),
        key.perPage.value_or(-1));
}

std::size_t qHash(const ProjectsSearchKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.clientId.value_or(QString()), key.search.value_or(QString()));
}

QCoro::Task<QList<Project>> loadProjectsList(state::Ref &ref, ProjectsListKey key)
{
    ref.reads({ backendresource::projects });
    const auto repository = ref.watch(crmRepositoryProvider);
    ProjectListQuery query;
    query.accountId = key.accountId;
    query.clientId = key.clientId;
    query.perPage = key.perPage;
    co_return co_await repository->getProjects(query);
}

QCoro::Task<QList<Project>> loadProjectsSearch(state::Ref &ref, ProjectsSearchKey key)
{
    ref.reads({ backendresource::projects });
    const auto repository = ref.watch(crmRepositoryProvider);
    ProjectPageQuery query;
    query.clientId = key.clientId;
    query.search = key.search;
    // Only the rows of the one page that comes back are handed on; the rest of the paged answer is
    // dropped. No page number is set above, so the query's own default decides which page that is.
    const PaginatedProjects page = co_await repository->getProjectsPaginated(query);
    co_return page.data;
}

QCoro::Task<Project> loadProjectDetail(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::projects });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProject(projectId);
}

QCoro::Task<ProjectSummary> loadProjectSummary(state::Ref &ref, QString projectId)
{
    // A payment or invoice write refreshes the summary just as a project write does. A resource
    // left out here would leave old figures on show after it changes.
    ref.reads({ backendresource::projects, backendresource::quotes, backendresource::invoices,
        backendresource::orders, backendresource::payments });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProjectSummary(projectId);
}

QCoro::Task<ProjectDetailsBundle> loadProjectDetailsBundle(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::projects, backendresource::quotes, backendresource::invoices,
        backendresource::orders, backendresource::payments, backendresource::contracts });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProjectDetailsBundle(projectId);
}

QCoro::Task<PaginatedProjects> loadProjectsPage(state::Ref &ref, int page)
{
    ref.reads({ backendresource::projects });
    const auto repository = ref.watch(crmRepositoryProvider);
    ProjectPageQuery query;
    query.page = page;
    co_return co_await repository->getProjectsPaginated(query);
}

QCoro::Task<QList<ProjectEstimate>> loadProjectEstimates(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::projectEstimates });
    // The value is not used, only the dependency: the key holds just the project's id, so without
    // this line a change of company would not make the estimates load again.
    ref.watch(currentCompanyIdProvider);
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProjectEstimates(projectId);
}

QCoro::Task<ProjectEstimate> loadProjectEstimate(state::Ref &ref, QString estimateId)
{
    ref.reads({ backendresource::projectEstimates });
    ref.watch(currentCompanyIdProvider);
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProjectEstimate(estimateId);
}

QCoro::Task<QByteArray> loadJobHeaderPdf(state::Container &container, QString projectId)
{
    // Read once, not watched: there is no provider here to run again when the repository changes.
    const auto repository = container.read(crmRepositoryProvider);
    co_return co_await repository->exportJobHeaderPdf(std::move(projectId));
}

#include "presentation/common/projects/projects_board_provider.h"

#include "presentation/common/projects/kanban_pending_moves_provider.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_future.h"
#include "core/utils/provider_registry.h"
#include "core/utils/time/app_clock.h"
#include "data/repositories/projects/crm_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

#include "state/readers.h"

#include <QDebug>
#include <QElapsedTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBoardPageSize = 200;
constexpr int kPendingWarningsLimit = 13;

bool hasDrawings(const Project &project)
{
    return project.measurements && project.measurements->isObject()
        && !project.measurements->json().empty();
}

const ProviderRegistration kAllProjectsRegistration(u"allProjectsProvider"_s, allProjectsProvider);
const ProviderRegistration kProjectsKanbanRegistration(
    u"projectsKanbanProvider"_s, projectsKanbanProvider);
const ProviderRegistration kProjectsByKanbanStageRegistration(
    u"projectsByKanbanStageProvider"_s, projectsByKanbanStageProvider);

} // namespace

QCoro::Task<QList<Project>> fetchAllProjects(state::Ref &ref)
{
    ref.reads({ backendresource::projects });
    // Without a company (nobody signed in, as after a sign-out) there are no projects to ask for:
    // the answer would be the refusal this is.
    if (!ref.watch(currentCompanyIdProvider))
        throw NoCompanyException();
    const auto repository = ref.watch(crmRepositoryProvider);
    qDebug().noquote() << u"[KanbanProjects] ⏳ fetching projects (perPage=%1)..."_s.arg(
        kBoardPageSize);
    QElapsedTimer timer;
    timer.start();
    QList<Project> projects;
    // Every page, so that the board, the job map and the local search miss no project.
    for (int page = 1;; ++page) {
        ProjectPageQuery query { .page = page };
        query.perPage = kBoardPageSize;
        const PaginatedProjects answer = co_await repository->getProjectsPaginated(query);
        projects.append(answer.data);
        if (answer.data.isEmpty() || answer.currentPage >= answer.lastPage
            || answer.currentPage < page)
            break;
    }
    const auto withDrawings = std::count_if(projects.cbegin(), projects.cend(), hasDrawings);
    qDebug().noquote() << u"[KanbanProjects] ✅ %1ms — %2 projects (%3 with drawings)"_s
                              .arg(timer.elapsed())
                              .arg(projects.size())
                              .arg(withDrawings);
    co_return projects;
}

QCoro::Task<KanbanColumns> buildProjectsByKanbanStage(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    const KanbanFilters filters = ref.watch(kanbanFiltersProvider);
    const QList<Project> projects = co_await ref.watchFuture(allProjectsProvider);
    co_return groupByKanbanStage(
        projects, filters, DateTime::fromQDateTime(ref.read(appClockProvider)->now()));
}

QCoro::Task<FixedStageColumns> buildProjectsByFixedStage(state::Ref &ref)
{
    ref.watch(currentCompanyIdProvider);
    const KanbanFilters filters = ref.watch(kanbanFiltersProvider);
    const QList<Project> projects = co_await ref.watchFuture(allProjectsProvider);
    co_return groupByFixedStage(
        projects, filters, DateTime::fromQDateTime(ref.read(appClockProvider)->now()));
}

QCoro::Task<QList<ProjectPendingWarning>> fetchPendingWarnings(state::Ref &ref)
{
    // A project's warnings name the activities it still lacks, so a change of them changes the
    // warnings too.
    ref.reads({ backendresource::projects, backendresource::activities });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getPendingWarnings(kPendingWarningsLimit);
}

// Kept: its callers follow a refused write, which announces no change, yet the board must
// show the server again.
void refetchBoard(state::Container &container)
{
    container.invalidate(allProjectsProvider);
    container.invalidate(projectsKanbanProvider);
    container.invalidate(projectsByKanbanStageProvider);
}

QCoro::Task<> invalidateProjectsKanbanCache(state::Container &container, bool waitForFetch)
{
    // The board shows the server's grouping again, not its own copy.
    container.notifier(optimisticKanbanProvider)->clear();
    refetchBoard(container);
    if (!waitForFetch)
        co_return;
    try {
        co_await readProviderFuture(container, allProjectsProvider);
    } catch (...) {
        // The board shows the failure through its groupings; the caller goes on.
        logIgnoredFailure(
            u"[KanbanProjects] waiting for the new fetch"_s, std::current_exception());
    }
}

QCoro::Task<> showProjectsAfterWrite(state::Container &container, bool waitForFetch)
{
    // The board shows the server's grouping again, not its own copy.
    container.notifier(optimisticKanbanProvider)->clear();
    if (!waitForFetch)
        co_return;
    // Named first: this compiler mishandles a braced list inside a co_await expression.
    const QStringList changed { backendresource::projects };
    co_await state::readersSettled(container, changed);
}

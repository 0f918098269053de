#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_pending_warning.h"
#include "presentation/common/projects/kanban_filters.h"
#include "presentation/common/projects/kanban_grouping.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// Every project of the signed-in company, all pages of the project list.
QCoro::Task<QList<Project>> fetchAllProjects(state::Ref &ref);
QCoro::Task<KanbanColumns> buildProjectsByKanbanStage(state::Ref &ref);
QCoro::Task<FixedStageColumns> buildProjectsByFixedStage(state::Ref &ref);
QCoro::Task<QList<ProjectPendingWarning>> fetchPendingWarnings(state::Ref &ref);

/// The board's filters and sort; they last only while something watches them.
class KanbanFiltersNotifier final : public state::Notifier<KanbanFilters> {
public:
    KanbanFilters build() override { return {}; }

    void togglePriority(ProjectPriority priority);
    void toggleProjectType(const QString &projectTypeId);
    void toggleShowOverdueOnly();
    void toggleShowCancelled();
    void toggleWipLimits();
    /// The key already chosen flips the direction; another key starts descending.
    void setSortBy(KanbanSortBy sortBy);
    void setAssignedUserId(const std::optional<QString> &userId);
    void clearFilters();
};

inline const auto allProjectsProvider
    = state::futureProvider(fetchAllProjects, state::Lifetime::KeepAlive);
inline const auto kanbanFiltersProvider = state::notifierProvider<KanbanFiltersNotifier>();
inline const auto projectsByKanbanStageProvider
    = state::futureProvider(buildProjectsByKanbanStage, state::Lifetime::KeepAlive);
inline const auto projectsKanbanProvider
    = state::futureProvider(buildProjectsByFixedStage, state::Lifetime::KeepAlive);
inline const auto pendingWarningsProvider = state::futureProvider(fetchPendingWarnings);

/// Makes the board's accessors fetch and group the projects again; the board's own copy of a
/// move in progress stays as it is.
void refetchBoard(state::Container &container);

/// Clears the board's own copy and makes it fetch again; with `waitForFetch` it completes once the
/// new fetch has ended, whether it succeeded or not. Never fails.
QCoro::Task<> invalidateProjectsKanbanCache(state::Container &container, bool waitForFetch = false);
/// After a write to projects, whose change notice refreshes the board by itself: the board shows
/// the server's grouping again; with `waitForFetch` it completes once the watched readers of
/// projects have their new values (or their failures). Never fails.
QCoro::Task<> showProjectsAfterWrite(state::Container &container, bool waitForFetch = false);

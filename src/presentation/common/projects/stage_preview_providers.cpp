/*
 * Loads the data shown while a stage move is being prepared. A loader watches its data source and
 * awaits one request built from its key, and a failure passes on to whoever awaits it. The hash
 * functions let the two key structs serve as lookup keys.
 */
#include "presentation/common/projects/stage_preview_providers.h"

#include "data/datasources/projects/kanban_stages_datasource_provider.h"
#include "data/datasources/projects/projects_datasource_provider.h"

// Kept: no reads(...): each preview answers an open stage-move dialog about what a move would do
// and stores nothing, so no write's notice concerns it.

std::size_t qHash(const StageTransitionPreviewKey &key, std::size_t seed)
{
    return qHashMulti(seed, key.projectId, key.targetStageSlug);
}

std::size_t qHash(const NotificationPreviewKey &key, std::size_t seed)
{
    // An absent optional hashes like an empty string. Equality still tells them apart, so the cost
    // is at most a collision.
    return qHashMulti(seed, key.actionType, key.projectId.value_or(QString()), key.stageId,
        key.templateId.value_or(QString()), key.templateSlug.value_or(QString()));
}

// The key is taken by value so that the coroutine owns it while the request is pending.
QCoro::Task<StageTransitionPreview> loadStageTransitionPreview(
    state::Ref &ref, StageTransitionPreviewKey key)
{
    const auto projects = ref.watch(projectsDataSourceProvider);
    co_return co_await projects->getStageTransitionPreview(key.projectId, key.targetStageSlug);
}

QCoro::Task<NotificationPreview> loadNotificationPreview(
    state::Ref &ref, NotificationPreviewKey key)
{
    const auto stages = ref.watch(kanbanStagesDataSourceProvider);
    // The stage id comes before the action type here, the reverse of their order in the key; both
    // are strings, so a swap would still compile.
    co_return co_await stages->getNotificationPreview(
        key.stageId, key.actionType, key.projectId, key.templateId, key.templateSlug);
}

QCoro::Task<ProjectTravelInfo> loadProjectTravelInfo(state::Ref &ref, QString projectId)
{
    const auto projects = ref.watch(projectsDataSourceProvider);
    co_return co_await projects->getProjectTravelInfo(projectId);
}

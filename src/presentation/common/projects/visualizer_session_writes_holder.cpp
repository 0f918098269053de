/*
 * Passes each visualizer session write on to the CRM repository, read anew at each call, and waits
 * for it; nothing is caught here, so a failure reaches whoever awaits the task.
 */
#include "presentation/common/projects/visualizer_session_writes_holder.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<QString> VisualizerSessionWritesHolder::createPhotoLink(
    VisualizerPhotoLinkRequest request)
{
    const auto crm = read(crmRepositoryProvider);
    auto creating = crm->createVisualizerPhotoLink(std::move(request));
    co_return co_await std::move(creating);
}

QCoro::Task<> VisualizerSessionWritesHolder::deleteSession(QString sessionId)
{
    const auto crm = read(crmRepositoryProvider);
    auto deleting = crm->deleteVisualizerPhotoSession(std::move(sessionId));
    co_await std::move(deleting);
}

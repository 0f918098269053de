#include "presentation/common/files/project_files_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

#include <QTimer>

ListingExpiry buildFileListingExpiry(state::Ref &)
{
    return [](std::chrono::milliseconds delay, std::function<void()> expire) {
        auto timer = std::make_shared<QTimer>();
        timer->setSingleShot(true);
        timer->setInterval(delay);
        QObject::connect(timer.get(), &QTimer::timeout, std::move(expire));
        timer->start();
        return std::shared_ptr<void>(timer);
    };
}

QCoro::Task<ProjectFilesResponse> loadProjectFiles(state::Ref &ref, FileOwner owner)
{
    ref.reads({ backendresource::files });
    state::Container *container = &ref.container();
    // Kept: the listing's file links expire, which no change notice announces.
    std::shared_ptr<void> expiry = ref.read(fileListingExpiryProvider)(kFileListingLifetime,
        [container, owner] { container->invalidate(projectFilesProvider(owner)); });
    ref.onDispose([expiry]() mutable { expiry.reset(); });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProjectFiles(owner);
}

QCoro::Task<QList<InventoryGroup>> loadProjectInventoryFiles(state::Ref &ref, QString projectId)
{
    ref.reads({ backendresource::files });
    if (projectId.isEmpty())
        co_return {};
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getProjectInventoryFiles(projectId);
}

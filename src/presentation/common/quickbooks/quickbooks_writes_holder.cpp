#include "presentation/common/quickbooks/quickbooks_writes_holder.h"

#include "data/repositories/accounting/quickbooks_repository.h"
#include "data/repositories/accounting/quickbooks_repository_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; what its writes change reloads through the notices they send.

QCoro::Task<> QuickBooksWritesHolder::importProjectDocument(
    QString projectId, QString entity, QString quickBooksId)
{
    const auto quickBooks = read(quickBooksRepositoryProvider);
    auto importing = quickBooks->importProjectDocument(
        std::move(projectId), std::move(entity), std::move(quickBooksId));
    co_await std::move(importing);
}

QCoro::Task<> QuickBooksWritesHolder::associateDocumentToProject(
    QString entityId, QString entityType, QString projectId)
{
    const auto quickBooks = read(quickBooksRepositoryProvider);
    auto associating = quickBooks->associateDocumentToProject(
        std::move(entityId), std::move(entityType), std::move(projectId));
    co_await std::move(associating);
}

QCoro::Task<nlohmann::ordered_json> QuickBooksWritesHolder::syncProjectSection(
    QString projectId, QString section)
{
    const auto quickBooks = read(quickBooksRepositoryProvider);
    auto syncing = quickBooks->syncProjectSection(std::move(projectId), std::move(section));
    co_return co_await std::move(syncing);
}

/*
 * Fetches one further page of pending warnings from the repository; the holder stores no page, so
 * callers keep their own.
 */
#include "presentation/features/dashboard/pending/pending_pages_holder.h"

#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<QList<ProjectPendingWarning>> PendingPagesHolder::page(int limit, int offset)
{
    const auto repository = read(crmRepositoryProvider);
    co_return co_await repository->getPendingWarnings(limit, offset);
}

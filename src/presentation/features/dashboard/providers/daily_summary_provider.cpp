/*
 * Loads the day's summary from the CRM repository, after naming reminders, projects and quotes as
 * the backend resources it reads.
 */
#include "presentation/features/dashboard/providers/daily_summary_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/projects/crm_repository.h"
#include "data/repositories/projects/crm_repository_provider.h"

QCoro::Task<DailySummary> loadDailySummary(state::Ref &ref)
{
    ref.reads({ backendresource::reminders, backendresource::projects, backendresource::quotes });
    const auto repository = ref.watch(crmRepositoryProvider);
    co_return co_await repository->getDailySummary();
}

/*
 * Passes a skip or a hide on to the settings repository, read anew for each call, and finishes
 * only once the repository's own task does; the notifier's state stays untouched.
 */
#include "presentation/features/dashboard/setup/setup_checklist_manager.h"

#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"

QCoro::Task<> SetupChecklistManager::skipStep(QString companyId, QString key)
{
    const auto repository = read(settingsRepositoryProvider);
    co_await repository->dismissSetupChecklistItem(std::move(companyId), std::move(key));
}

QCoro::Task<> SetupChecklistManager::hideList(QString companyId)
{
    const auto repository = read(settingsRepositoryProvider);
    co_await repository->dismissSetupChecklist(std::move(companyId));
}

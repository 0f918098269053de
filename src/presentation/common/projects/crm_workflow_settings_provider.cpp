#include "presentation/common/projects/crm_workflow_settings_provider.h"

#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<CrmWorkflowSettings> CrmWorkflowSettingsNotifier::build()
{
    // Kept: no reads(...). The workflow settings change only through save() below, which
    // publishes what it stored; the company notice of that write would read them a second time.
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return CrmWorkflowSettings::builtInDefaults();
    const auto repository = watch(settingsRepositoryProvider);
    co_return co_await repository->getCrmWorkflowSettings(*companyId);
}

QCoro::Task<void> CrmWorkflowSettingsNotifier::save(CrmWorkflowSettings settings)
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return;
    const state::AsyncValue<CrmWorkflowSettings> before = state();
    setState(before.asLoading());
    try {
        const auto repository = read(settingsRepositoryProvider);
        co_await repository->updateCrmWorkflowSettings(*companyId, settings);
        if (mounted())
            setData(std::move(settings));
    } catch (...) {
        if (mounted())
            setState(before);
        throw;
    }
}

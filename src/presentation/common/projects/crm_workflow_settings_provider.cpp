#include "presentation/common/projects/crm_workflow_settings_provider.h"

#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<CrmWorkflowSettings> CrmWorkflowSettingsNotifier::build()
{
    // Kept: no reads(...). Here the workflow settings change only through save() below, which
    // publishes what it stored; the company notice of that write would read them a second time.
    // What another member changes is read by reload(), where a decision rests on it.
    const std::optional<QString> companyId = watch(currentCompanyIdProvider);
    if (!companyId)
        co_return CrmWorkflowSettings::builtInDefaults();
    const auto repository = watch(settingsRepositoryProvider);
    co_return co_await repository->getCrmWorkflowSettings(*companyId);
}

QCoro::Task<CrmWorkflowSettings> CrmWorkflowSettingsNotifier::reload()
{
    const std::optional<QString> companyId = read(currentCompanyIdProvider);
    if (!companyId)
        co_return CrmWorkflowSettings::builtInDefaults();
    const auto repository = read(settingsRepositoryProvider);
    CrmWorkflowSettings settings = co_await repository->getCrmWorkflowSettings(*companyId);
    if (mounted())
        setData(settings);
    co_return settings;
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

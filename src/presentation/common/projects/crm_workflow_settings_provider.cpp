#include "presentation/common/projects/crm_workflow_settings_provider.h"

#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<CrmWorkflowSettings> loadCrmWorkflowSettings(state::Ref &ref)
{
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    if (!companyId)
        co_return CrmWorkflowSettings::builtInDefaults();
    const auto repository = ref.watch(settingsRepositoryProvider);
    co_return co_await repository->getCrmWorkflowSettings(*companyId);
}

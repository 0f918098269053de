#include "presentation/common/company/company_switch.h"

#include "core/utils/provider_cache.h"
#include "data/repositories/team/team_repository.h"
#include "data/repositories/team/team_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

QCoro::Task<> switchCompany(state::Scope &scope, QString companyId)
{
    const auto team = scope.read(teamRepositoryProvider);
    const auto session = scope.notifier(authProvider);
    co_await team->setCurrentCompany(companyId);
    invalidateAllUserProviders(scope);
    co_await session->reloadUser();
}

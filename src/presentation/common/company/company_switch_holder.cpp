#include "presentation/common/company/company_switch_holder.h"

#include "core/utils/provider_cache.h"
#include "data/datasources/team/team_datasource.h"
#include "data/datasources/team/team_datasource_provider.h"
#include "data/repositories/team/team_repository.h"
#include "data/repositories/team/team_repository_provider.h"
#include "presentation/common/session/auth_provider.h"

#include "state/container.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; a switch makes the company-bound state load again itself.

QCoro::Task<QList<UserCompany>> CompanySwitchHolder::userCompanies()
{
    const auto team = read(teamDataSourceProvider);
    auto reading = team->getUserCompanies();
    co_return co_await std::move(reading);
}

QCoro::Task<> CompanySwitchHolder::switchTo(QString companyId)
{
    state::Container &container = ref().container();
    const auto team = read(teamRepositoryProvider);
    const auto session = container.notifier(authProvider);
    auto switching = team->setCurrentCompany(std::move(companyId));
    co_await std::move(switching);
    invalidateAllUserProviders(container);
    auto reloading = session->reloadUser();
    co_await std::move(reloading);
}

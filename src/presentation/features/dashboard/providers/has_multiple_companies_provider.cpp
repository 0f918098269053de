#include "presentation/features/dashboard/providers/has_multiple_companies_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/team/team_datasource.h"
#include "data/datasources/team/team_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<bool> loadHasMultipleCompanies(state::Ref &ref)
{
    ref.reads({ backendresource::company });
    // A switch or a new company changes the active company: the list is read again.
    if (!ref.watch(currentCompanyIdProvider))
        co_return false;
    const auto team = ref.watch(teamDataSourceProvider);
    auto reading = team->getUserCompanies();
    const QList<UserCompany> companies = co_await std::move(reading);
    co_return companies.size() > 1;
}

#include "presentation/common/company/company_switch_holder.h"

#include "data/datasources/team/team_datasource.h"
#include "data/datasources/team/team_datasource_provider.h"

// Kept: no reads(...): the holder's state is nothing read, so no change notice has anything
// to rebuild; the switch itself is the team manager's.

QCoro::Task<QList<UserCompany>> CompanySwitchHolder::userCompanies()
{
    const auto team = read(teamDataSourceProvider);
    auto reading = team->getUserCompanies();
    co_return co_await std::move(reading);
}

/*
 * Passes the switch to the team manager and finishes when it does; co_await rethrows its failure
 * to the caller.
 */
#include "presentation/common/company/company_switch.h"

#include "presentation/common/team/team_manager.h"

#include "state/container.h"

QCoro::Task<> switchCompany(state::Scope &scope, QString companyId)
{
    const auto team = scope.notifier(teamManagerProvider);
    auto switching = team->switchCompany(std::move(companyId));
    co_await std::move(switching);
}

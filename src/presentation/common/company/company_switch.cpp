#include "presentation/common/company/company_switch.h"

#include "presentation/common/company/company_switch_holder.h"

#include "state/container.h"

QCoro::Task<> switchCompany(state::Scope &scope, QString companyId)
{
    const auto switcher = scope.notifier(companySwitchProvider);
    auto switching = switcher->switchTo(std::move(companyId));
    co_await std::move(switching);
}

#include "presentation/common/team/user_companies_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/team/team_repository_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kUserCompaniesRegistration(
    u"userCompaniesProvider"_s, userCompaniesProvider);

} // namespace

QCoro::Task<QList<UserCompany>> loadUserCompanies(state::Ref &ref)
{
    // A new company joins the list; a company's new name shows in it.
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(teamRepositoryProvider);
    co_return co_await repository->getUserCompanies();
}

QCoro::Task<bool> loadHasMultipleCompanies(state::Ref &ref)
{
    // A switch or a new company changes the active company: the list is read again.
    if (!ref.watch(currentCompanyIdProvider))
        co_return false;
    const QList<UserCompany> companies = co_await ref.watchFuture(userCompaniesProvider);
    co_return companies.size() > 1;
}

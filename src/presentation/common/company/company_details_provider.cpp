/*
 * Loads one company's record through the repository and registers the provider by name.
 */
#include "presentation/common/company/company_details_provider.h"

#include "core/network/backend_resources.h"
#include "core/utils/provider_registry.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kCompanyDetailsRegistration(
    u"companyDetailsProvider"_s, companyDetailsProvider);

} // namespace

// The id is taken by value, so it lives in the coroutine's frame across the await.
QCoro::Task<Company> loadCompanyDetails(state::Ref &ref, QString companyId)
{
    // Ties this load to the company resource, whose writes make the record stale.
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(companyRepositoryProvider);
    co_return co_await repository->getCompany(companyId);
}

/*
 * Loads a company's public profile by whichever key the caller holds, a slug or an id, passing it
 * to the repository unchanged.
 */
#include "presentation/features/company/providers/company_public_profile_provider.h"

#include "core/network/backend_resources.h"
#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"

QCoro::Task<Company> loadCompanyPublicProfile(state::Ref &ref, QString slugOrId)
{
    // Names the company resource, which stands for companies in general and not for this key
    // alone.
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(companyRepositoryProvider);
    co_return co_await repository->getPublicProfile(slugOrId);
}

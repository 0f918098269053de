#include "presentation/features/company/providers/company_public_profile_provider.h"

#include "data/repositories/company/company_repository.h"
#include "data/repositories/company/company_repository_provider.h"

QCoro::Task<Company> loadCompanyPublicProfile(state::Ref &ref, QString slugOrId)
{
    const auto repository = ref.watch(companyRepositoryProvider);
    co_return co_await repository->getPublicProfile(slugOrId);
}

/*
 * Loads one company's full record through the repository and drops the kept copy on request, so
 * that later reads see a saved change.
 */
#include "presentation/features/company/providers/company_details_provider.h"

#include "data/repositories/company_repository.h"
#include "data/repositories/company_repository_provider.h"

QCoro::Task<Company> loadCompanyDetails(state::Ref &ref, QString companyId)
{
    const auto repository = ref.read(companyRepositoryProvider);
    co_return co_await repository->getCompany(companyId);
}

void invalidateCompanyDetails(state::Container &container, const QString &companyId)
{
    // The provider is keyed by id, so the details kept for other companies stay.
    container.invalidate(companyDetailsProvider(companyId));
}

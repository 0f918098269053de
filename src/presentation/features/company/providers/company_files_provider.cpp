#include "presentation/features/company/providers/company_files_provider.h"

#include "data/repositories/company/company_repository_provider.h"

QCoro::Task<CompanyFilesResponse> loadCompanyFiles(state::Ref &ref, QString companyId)
{
    const auto repository = ref.watch(companyRepositoryProvider);
    co_return co_await repository->getFiles(companyId);
}

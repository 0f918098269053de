#include "presentation/features/company/providers/company_files_provider.h"

#include "data/repositories/company/company_repository_provider.h"

QCoro::Task<CompanyFilesResponse> loadCompanyFiles(state::Ref &ref, QString companyId)
{
    // Kept: the path table names no resource for the company's files, since a resource would
    // stand for every company's; the media writes refresh this company's listing themselves.
    const auto repository = ref.watch(companyRepositoryProvider);
    co_return co_await repository->getFiles(companyId);
}

/*
 * Asks the company data source how much storage one company uses.
 */
#include "presentation/common/company/company_storage_usage_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/company/company_datasource.h"
#include "data/datasources/company/company_datasource_provider.h"

QCoro::Task<CompanyStorageUsage> loadCompanyStorageUsage(state::Ref &ref, QString companyId)
{
    // Declares the files resource, not the company one: the figure follows writes to files.
    ref.reads({ backendresource::files });
    const auto source = ref.watch(companyDataSourceProvider);
    co_return co_await source->getStorageUsage(companyId);
}

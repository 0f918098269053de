#include "presentation/common/company/company_tax_rates_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/tax_rate_datasource_provider.h"

QCoro::Task<QList<TaxRate>> loadCompanyTaxRates(state::Ref &ref, QString companyId)
{
    // The rates are written below the company's own path.
    ref.reads({ backendresource::company });
    const auto repository = ref.watch(taxRateDatasourceProvider);
    co_return co_await repository->getTaxRates(companyId);
}

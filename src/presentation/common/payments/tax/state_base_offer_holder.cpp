/*
 * Loads the base-rate offer of the current company and sends the request that accepts it. The
 * manager keeps no result: after an apply, the offer comes up to date through its own declared
 * resource.
 */
#include "presentation/common/payments/tax/state_base_offer_holder.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/tax_rate_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"

QCoro::Task<std::optional<StateBaseOffer>> loadStateBaseOffer(state::Ref &ref)
{
    // The company's tax rates are written below its own path.
    ref.reads({ backendresource::company });
    const std::optional<QString> companyId = ref.watch(currentCompanyIdProvider);
    // Watched before the company check, so both dependencies are registered even on a run that
    // ends without a company.
    const auto taxRates = ref.watch(taxRateDatasourceProvider);
    if (!companyId)
        co_return std::nullopt;
    co_return co_await taxRates->getStateBaseOffer(*companyId);
}

QCoro::Task<StateBaseRatesIdle> StateBaseRateManager::build()
{
    co_return StateBaseRatesIdle {};
}

QCoro::Task<> StateBaseRateManager::apply(QString companyId)
{
    const auto taxRates = read(taxRateDatasourceProvider);
    co_await taxRates->applyStateBase(std::move(companyId));
}

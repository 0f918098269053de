/*
 * Connects the tax-rate repository to the state container and adds a per-company list of rates on
 * top of it.
 */
#pragma once

#include "data/datasources/billing/tax_rate_datasource_provider.h"
#include "data/models/billing/tax_rate.h"
#include "data/repositories/billing/tax_rate_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto taxRateRepositoryProvider = state::provider([](state::Ref &ref) {
    return std::make_shared<TaxRateRepository>(ref.watch(taxRateDatasourceProvider));
});

/// The tax rates of one company, which forms, selectors and totals watch.
inline const auto companyTaxRatesProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString companyId) -> QCoro::Task<QList<TaxRate>> {
        // This local shared_ptr lives in the coroutine frame and so keeps the repository alive
        // until the awaited reply arrives.
        const auto repository = ref.watch(taxRateRepositoryProvider);
        co_return co_await repository->getTaxRates(companyId);
    });

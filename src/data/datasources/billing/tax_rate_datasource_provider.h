#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/billing/tax_rate_datasource.h"
#include "data/models/billing/tax_rate.h"

#include "state/providers.h"

#include <memory>

inline const auto taxRateDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<TaxRateDatasource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/// The tax rates of one company, which forms, selectors and totals watch.
inline const auto companyTaxRatesProvider = state::futureProviderFamily<QString>(
    [](state::Ref &ref, QString companyId) -> QCoro::Task<QList<TaxRate>> {
        const auto datasource = ref.watch(taxRateDatasourceProvider);
        co_return co_await datasource->getTaxRates(companyId);
    });

#pragma once

#include "data/models/billing/tax_rate.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

/// The tax rates of one company, inactive ones among them, which forms, selectors and totals
/// watch.
QCoro::Task<QList<TaxRate>> loadCompanyTaxRates(state::Ref &ref, QString companyId);

inline const auto companyTaxRatesProvider
    = state::futureProviderFamily<QString>(loadCompanyTaxRates);

#pragma once

#include "data/datasources/billing/tax_rate_datasource_provider.h"

/// The company's tax rates, by which the account page names the account's default rate; the
/// same holder the forms watch.
inline const auto &accountTaxRatesProvider = companyTaxRatesProvider;

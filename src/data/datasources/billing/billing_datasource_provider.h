#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/billing/billing_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto billingDatasourceProvider = state::provider(
    [](state::Ref &ref) { return std::make_shared<BillingDatasource>(ref.watch(dioProvider)); },
    state::Lifetime::KeepAlive);

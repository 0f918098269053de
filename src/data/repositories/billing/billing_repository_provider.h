/*
 * Registers a BillingRepository with the state container under the KeepAlive lifetime, reaching
 * the datasource with ref.read rather than ref.watch.
 */
#pragma once

#include "data/datasources/billing/billing_datasource_provider.h"
#include "data/repositories/billing/billing_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto billingRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<BillingRepository> {
        return std::make_shared<BillingRepository>(ref.read(billingDatasourceProvider));
    },
    state::Lifetime::KeepAlive);

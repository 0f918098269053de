#pragma once

#include "core/providers/dio_provider.h"
#include "data/repositories/billing/billing_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto billingRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<BillingRepository> {
        return std::make_shared<BillingRepository>(ref.read(dioProvider));
    },
    state::Lifetime::KeepAlive);

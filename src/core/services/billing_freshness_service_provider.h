/*
 * Ties the billing freshness service to the container's lifetime, so that reading the provider is
 * enough to set it listening.
 */
#pragma once

#include "core/providers/shared_state_providers.h"
#include "core/services/billing_freshness_service.h"

#include "state/providers.h"

#include <memory>

/// Created and started on first read; ends with the container.
inline const auto billingFreshnessServiceProvider = state::provider(
    [](state::Ref &ref) {
        auto service = std::make_shared<BillingFreshnessService>(
            ref.container(), ref.watch(apiMutationEventsProvider));
        service->start();
        // The weak pointer keeps this callback from prolonging the service's life.
        ref.onDispose([weak = std::weak_ptr(service)] {
            if (const auto alive = weak.lock())
                alive->dispose();
        });
        return service;
    },
    state::Lifetime::KeepAlive);

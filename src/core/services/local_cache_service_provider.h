/*
 * Creates the shared LocalCacheService on the box store opener that boxStoreOpenerProvider
 * supplies, with a keep-alive lifetime.
 */
#pragma once

#include "core/providers/platform_providers.h"
#include "core/services/local_cache_service.h"

#include "state/providers.h"

#include <memory>

inline const auto localCacheServiceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LocalCacheService>(ref.read(boxStoreOpenerProvider));
    },
    state::Lifetime::KeepAlive);

#pragma once

#include "core/providers/dio_provider.h"
#include "data/repositories/reports/analytics_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto analyticsRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<AnalyticsRepository>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

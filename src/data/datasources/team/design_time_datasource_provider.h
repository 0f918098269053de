#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/team/design_time_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto designTimeDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<DesignTimeDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

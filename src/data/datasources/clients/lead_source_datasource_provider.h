#pragma once

#include "core/providers/dio_provider.h"
#include "data/datasources/clients/lead_source_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto leadSourceDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<LeadSourceDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

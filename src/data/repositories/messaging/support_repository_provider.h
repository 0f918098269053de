/*
 * Builds the support ticket repository over its data source and offers it as a KeepAlive provider.
 */
#pragma once

#include "data/datasources/messaging/support_data_source_provider.h"
#include "data/repositories/messaging/support_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto supportRepositoryProvider = state::provider(
    [](state::Ref &ref) {
        /* The repository co-owns this data source. */
        return std::make_shared<SupportRepository>(ref.watch(supportDataSourceProvider));
    },
    state::Lifetime::KeepAlive);

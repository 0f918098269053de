/*
 * Provides one shared ChangelogInteractionsDataSource, made with the watched API client and
 * requested with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/changelog_interactions_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto changelogInteractionsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ChangelogInteractionsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

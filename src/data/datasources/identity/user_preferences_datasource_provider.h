/*
 * Provides the UserPreferencesDataSource over the watched API client, with the KeepAlive lifetime
 * requested from the state library.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/identity/user_preferences_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto userPreferencesDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<UserPreferencesDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

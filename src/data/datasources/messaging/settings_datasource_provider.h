/*
 * Declares a keep-alive provider that builds the settings data source around the client it watches
 * from apiClientProvider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/settings_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto settingsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SettingsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

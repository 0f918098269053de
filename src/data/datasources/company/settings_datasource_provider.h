/*
 * Gives the app its SettingsDatasource, built on httpClientProvider because the class takes an
 * http::Client, not an ApiClient.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/company/settings_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto settingsDatasourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<SettingsDatasource>(ref.watch(httpClientProvider));
    },
    state::Lifetime::KeepAlive);

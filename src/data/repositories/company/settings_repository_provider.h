/*
 * Builds the SettingsRepository with the AutoDispose lifetime; the repository holds nothing but
 * its datasource pointer, so a new instance loses no state.
 */
#pragma once

#include "data/datasources/company/settings_datasource_provider.h"
#include "data/repositories/company/settings_repository.h"

#include "state/providers.h"

#include <memory>

inline const auto settingsRepositoryProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<SettingsRepository> {
        return std::make_shared<SettingsRepository>(ref.watch(settingsDatasourceProvider));
    },
    state::Lifetime::AutoDispose);

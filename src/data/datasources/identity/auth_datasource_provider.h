/*
 * Builds the AuthDataSource from the watched API client and a callback over the watched locale
 * detector, kept alive by its lifetime setting.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/locale_detector.h"
#include "data/datasources/identity/auth_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto authDataSourceProvider = state::provider(
    [](state::Ref &ref) -> std::shared_ptr<AuthDataSource> {
        return std::make_shared<AuthDataSource>(
            ref.watch(apiClientProvider), [detector = ref.watch(localeDetectorProvider)] {
                /* The settings are detected when the callback is called, not when the provider
                   builds. */
                return detector->detectAllSettingsAsync();
            });
    },
    state::Lifetime::KeepAlive);

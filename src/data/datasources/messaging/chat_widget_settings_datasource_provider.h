/*
 * Provides one shared ChatWidgetSettingsDataSource, made with the watched API client and requested
 * with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/chat_widget_settings_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto chatWidgetSettingsDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<ChatWidgetSettingsDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Provides a shared WidgetBlockDataSource built on the client watched through apiClientProvider,
 * registered with the KeepAlive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/widget_block_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto widgetBlockDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<WidgetBlockDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

/*
 * Declares a keep-alive provider that builds the notification data source around the client it
 * watches from apiClientProvider.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "data/datasources/messaging/notification_datasource.h"

#include "state/providers.h"

#include <memory>

inline const auto notificationDataSourceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<NotificationDataSource>(ref.watch(apiClientProvider));
    },
    state::Lifetime::KeepAlive);

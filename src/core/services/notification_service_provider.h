/*
 * Creates the shared NotificationService from the API client and the desktop's push messaging
 * source, with a keep-alive lifetime.
 */
#pragma once

#include "core/providers/http_client_provider.h"
#include "core/services/notification_service.h"

#include "state/providers.h"

#include <memory>

inline const auto notificationServiceProvider = state::provider(
    [](state::Ref &ref) {
        return std::make_shared<NotificationService>(
            ref.read(apiClientProvider), desktopPushMessaging());
    },
    state::Lifetime::KeepAlive);

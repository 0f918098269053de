#pragma once

#include "core/services/push_messaging.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class ApiClient;

/// Registers the device's push token with the backend after a sign-in and removes it at
/// sign-out. Where the platform has no push-messaging client every operation fails before any
/// request; callers catch that.
class NotificationService {
public:
    struct InitializeOptions {
        bool askPermission = false;
    };

    NotificationService(std::shared_ptr<ApiClient> client, PushMessagingSource messaging);

    QCoro::Task<> initialize(InitializeOptions options);
    QCoro::Task<> sendStoredTokenToServer();
    QCoro::Task<> removeTokenFromServer();

    [[nodiscard]] bool isInitialized() const { return _initialized; }

private:
    std::shared_ptr<PushMessagingClient> getMessaging() const;
    static QCoro::Task<std::optional<QString>> getToken(
        std::shared_ptr<PushMessagingClient> messaging);
    QCoro::Task<> sendTokenToServer(QString token);

    std::shared_ptr<ApiClient> _client;
    PushMessagingSource _messaging;
    bool _initialized = false;
    std::optional<QString> _cachedToken;
};

#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

/// The platform's push-messaging client: its permission and the device's push token.
class PushMessagingClient {
public:
    virtual ~PushMessagingClient() = default;

    /// Whether notifications are authorised; fails when the client cannot tell.
    virtual QCoro::Task<bool> readAuthorization() = 0;
    virtual QCoro::Task<> requestPermission() = 0;
    /// The device's push token, none when it has none yet.
    virtual QCoro::Task<std::optional<QString>> getToken() = 0;
};

/// Gives the platform's push-messaging client; throws `plugins::Unavailable` where the platform
/// has none.
using PushMessagingSource = std::function<std::shared_ptr<PushMessagingClient>()>;

/// This desktop's source: it has no push-messaging client.
PushMessagingSource desktopPushMessaging();

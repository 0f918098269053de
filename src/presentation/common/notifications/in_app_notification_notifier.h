#pragma once

#include "data/models/messaging/notification.h"

#include "state/providers.h"
#include "state/state.h"

#include <QSet>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <memory>
#include <optional>

class NotificationDataSource;
class QTimer;

/// A notification to announce with the banner.
struct IncomingNotification {
    AppNotification notification;
};

/// The banner: the notification it shows, and whether it is showing.
struct InAppNotificationState {
    std::optional<IncomingNotification> notification;
    bool visible = false;

    /// The hidden banner: no notification, not visible.
    [[nodiscard]] InAppNotificationState copyWith() const { return {}; }
};

/// Whether a new notification of `type` earns a banner; chat messages have a banner of their own.
bool shouldShowBanner(NotificationType type);

/// Polls the user's notifications every 30 s while the application is in the foreground and
/// announces one new notification of a banner kind per check. The first successful check of a
/// user only learns what is already there; the notifications met and that first check belong to
/// the signed-in user and are forgotten when another user signs in.
class InAppNotificationNotifier : public state::Notifier<InAppNotificationState>,
                                  public std::enable_shared_from_this<InAppNotificationNotifier> {
public:
    static constexpr std::chrono::seconds kPollPeriod { 30 };

    ~InAppNotificationNotifier() override;

    InAppNotificationState build() override;
    void dismissNotification();
    /// One check of the poll: fetches the list and shows the first new one that earns a banner.
    QCoro::Task<> checkForNewNotifications();

private:
    void startPolling();
    void forgetUser(const std::optional<QString> &userId);
    void showNotification(IncomingNotification incoming);

    std::unique_ptr<QTimer> _pollTimer;
    std::shared_ptr<NotificationDataSource> _dataSource;
    QSet<QString> _seenIds;
    bool _initialized = false;
    std::optional<QString> _seenUserId;
};

inline const auto inAppNotificationProvider
    = state::notifierProvider<InAppNotificationNotifier>(state::Lifetime::KeepAlive);

#pragma once

#include "data/models/messaging/notification.h"
#include "presentation/common/notifications/notification_kind_style.h"
#include "presentation/common/widgets/status/slide_down_banner.h"

class BannerKindDisc;

/// The icon and accent of a notification's kind on its banner.
NotificationKindStyle notificationBannerStyle(NotificationType type);

/// The card that announces an in-app notification: its kind's icon on a tinted disc, its title
/// and its message, framed in the kind's accent.
class InAppNotificationBanner : public SlideDownBanner {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kDisplayTime { 10 };

    InAppNotificationBanner(const AppNotification &notification, std::function<void()> onTap,
        std::function<void()> onDismiss, QWidget *window,
        std::shared_ptr<const AppClock> clock = {});

    /// Shows another notification in place.
    void showNotification(const AppNotification &notification);
    [[nodiscard]] const AppNotification &notification() const { return _notification; }

private:
    InAppNotificationBanner(const AppNotification &notification, BannerKindDisc *disc,
        std::function<void()> onTap, std::function<void()> onDismiss, QWidget *window,
        std::shared_ptr<const AppClock> clock);

    AppNotification _notification;
    BannerKindDisc *_disc;
};

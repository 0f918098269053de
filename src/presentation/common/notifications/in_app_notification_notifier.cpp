#include "presentation/common/notifications/in_app_notification_notifier.h"

#include "core/errors/failure_log.h"
#include "core/network/app_state_tracker.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/messaging/notification_datasource.h"
#include "data/datasources/messaging/notification_datasource_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

#include <QDebug>
#include <QTimer>

using namespace Qt::StringLiterals;

bool shouldShowBanner(NotificationType type)
{
    using T = NotificationType;
    switch (type) {
    case T::QuoteAccepted:
    case T::QuoteFollowUp:
    case T::ProjectStageChanged:
    case T::DeadlineReminder:
    case T::ActivityReminder:
    case T::ActivityAssigned:
    case T::MentionInChat:
    case T::ProjectMessage:
    case T::ClientMessage:
        return true;
    default:
        return false;
    }
}

InAppNotificationNotifier::~InAppNotificationNotifier() = default;

InAppNotificationState InAppNotificationNotifier::build()
{
    _dataSource = watch(notificationDataSourceProvider);
    // The state is not there yet while it is being built: only the memory of the user changes.
    const std::optional<QString> userId = read(signedInUserIdProvider);
    if (userId != _seenUserId) {
        _seenUserId = userId;
        _seenIds.clear();
        _initialized = false;
    }
    listen(signedInUserIdProvider,
        [this](const auto &, const std::optional<QString> &next) { forgetUser(next); });
    startPolling();
    onDispose([this] { _pollTimer.reset(); });
    return {};
}

void InAppNotificationNotifier::startPolling()
{
    _pollTimer.reset();
    _pollTimer = foregroundPeriodic(
        read(appStateTrackerProvider), kPollPeriod, [this] { checkForNewNotifications(); });
    checkForNewNotifications();
}

// A new user starts without seen notifications and without a banner of the previous one.
void InAppNotificationNotifier::forgetUser(const std::optional<QString> &userId)
{
    if (userId == _seenUserId)
        return;
    _seenUserId = userId;
    _seenIds.clear();
    _initialized = false;
    if (state().visible)
        setState(state().copyWith());
}

void InAppNotificationNotifier::dismissNotification()
{
    setState(state().copyWith());
}

void InAppNotificationNotifier::showNotification(IncomingNotification incoming)
{
    if (state().visible)
        return;
    setState({ .notification = std::move(incoming), .visible = true });
}

QCoro::Task<> InAppNotificationNotifier::checkForNewNotifications()
{
    if (!mounted())
        co_return;
    const auto self = shared_from_this();
    const std::optional<QString> userId = read(signedInUserIdProvider);
    // Before the user's company exists there are no notifications to ask for.
    if (!userId || !read(currentCompanyIdProvider))
        co_return;
    forgetUser(userId);
    const std::shared_ptr<NotificationDataSource> dataSource = _dataSource;
    const DateTime readAt = DateTime::fromQDateTime(read(appClockProvider)->now());
    QList<AppNotification> notifications;
    try {
        notifications = co_await dataSource->getNotifications(readAt);
    } catch (...) {
        qDebug().noquote() << u"Error polling notifications: "_s
                + describeFailure(std::current_exception());
        co_return;
    }
    // A list fetched for a user who has signed out since announces nothing.
    if (!mounted() || read(signedInUserIdProvider) != userId)
        co_return;
    if (!_initialized) {
        _seenIds.clear();
        for (const AppNotification &notification : notifications)
            _seenIds.insert(notification.id);
        _initialized = true;
        co_return;
    }
    for (const AppNotification &notification : notifications) {
        if (notification.read || _seenIds.contains(notification.id))
            continue;
        _seenIds.insert(notification.id);
        if (shouldShowBanner(notification.type)) {
            showNotification({ notification });
            // Kept: the backend adds notifications of its own accord, which no change notice
            // announces; the list takes the one the poll found.
            invalidate(notificationsProvider);
            break;
        }
    }
    for (const AppNotification &notification : notifications)
        _seenIds.insert(notification.id);
}

/*
 * Fetches the signed-in user's notifications, counts the unread ones and carries out the user's
 * changes to them. The fetched list feeds both the unread count and the notifier's working copy. A
 * change first computes the new list with one of the pure list functions, then hands it to apply()
 * together with the request to send. apply() shows the new list before the backend has answered
 * and puts the old one back if the request fails.
 */
#include "presentation/common/notifications/notifications_provider.h"

#include "core/network/backend_resources.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_registry.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/messaging/notification_datasource.h"
#include "data/datasources/messaging/notification_datasource_provider.h"
#include "presentation/common/session/signed_in_user_provider.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kNotificationsRegistration(
    u"notificationsProvider"_s, notificationsProvider);
const ProviderRegistration kNotificationsNotifierRegistration(
    u"notificationsNotifierProvider"_s, notificationsNotifierProvider);

} // namespace

QCoro::Task<QList<AppNotification>> fetchNotifications(state::Ref &ref)
{
    // Declared before the sign-in check, so that the resource is registered on the path that
    // returns early as well.
    ref.reads({ backendresource::notifications });
    // The user id is watched, not read, so signing in, signing out or changing user runs the fetch
    // again.
    if (!ref.watch(signedInUserIdProvider))
        co_return QList<AppNotification>();
    const std::shared_ptr<NotificationDataSource> dataSource
        = ref.watch(notificationDataSourceProvider);
    // The clock is only read: passing time alone does not start another fetch.
    co_return co_await dataSource->getNotifications(
        DateTime::fromQDateTime(ref.read(appClockProvider)->now()));
}

state::AsyncValue<int> countUnreadNotifications(state::Ref &ref)
{
    const state::AsyncValue<QList<AppNotification>> list = ref.watch(notificationsProvider);
    // The value is tested before the error and the loading state, so a count stays up while a list
    // that is already there reloads. Three notifications of which one is read give 2.
    if (list.hasValue()) {
        const auto unread = std::count_if(list.value().cbegin(), list.value().cend(),
            [](const AppNotification &notification) { return !notification.read; });
        return state::AsyncValue<int>::data(int(unread));
    }
    if (list.hasError())
        return state::AsyncValue<int>::error(list.error());
    return state::AsyncValue<int>::loading();
}

QList<AppNotification> withMarkedRead(QList<AppNotification> notifications, const QString &id)
{
    // The loop goes on after a match, so duplicates of an id are all marked; an unknown id leaves
    // the list as it was.
    for (AppNotification &notification : notifications) {
        if (notification.id == id)
            notification = notification.copyWith([](AppNotification &n) { n.read = true; });
    }
    return notifications;
}

QList<AppNotification> withAllMarkedRead(QList<AppNotification> notifications)
{
    for (AppNotification &notification : notifications)
        notification = notification.copyWith([](AppNotification &n) { n.read = true; });
    return notifications;
}

QList<AppNotification> withoutNotification(QList<AppNotification> notifications, const QString &id)
{
    notifications.removeIf(
        [&id](const AppNotification &notification) { return notification.id == id; });
    return notifications;
}

QList<AppNotification> NotificationsNotifier::build()
{
    _dataSource = watch(notificationDataSourceProvider);
    // Listening instead of watching lets a new list replace the state through the callback,
    // without running build() again. The list already fetched by now is picked up by the read
    // below; before the first answer the copy starts empty.
    listen(notificationsProvider,
        [this](const auto &, const state::AsyncValue<QList<AppNotification>> &next) {
            // A value that is still loading is the list from before the reload. Taking it would,
            // for example, show a notification just marked read as unread again until the new
            // answer comes.
            if (next.hasValue() && !next.isLoading())
                setState(next.value());
        });
    const state::AsyncValue<QList<AppNotification>> current = read(notificationsProvider);
    return current.hasValue() ? current.value() : QList<AppNotification>();
}

// The changed list and the request stay in named locals: g++ 12 destroys temporaries of a
// co_await expression twice.
QCoro::Task<> NotificationsNotifier::markAsRead(QString id)
{
    QList<AppNotification> changed = withMarkedRead(state(), id);
    Request request = [id](NotificationDataSource &source) { return source.markAsRead(id); };
    co_await apply(std::move(changed), std::move(request));
}

QCoro::Task<> NotificationsNotifier::markAllAsRead()
{
    QList<AppNotification> changed = withAllMarkedRead(state());
    Request request = [](NotificationDataSource &source) { return source.markAllAsRead(); };
    co_await apply(std::move(changed), std::move(request));
}

QCoro::Task<> NotificationsNotifier::deleteNotification(QString id)
{
    QList<AppNotification> changed = withoutNotification(state(), id);
    Request request
        = [id](NotificationDataSource &source) { return source.deleteNotification(id); };
    co_await apply(std::move(changed), std::move(request));
}

QCoro::Task<> NotificationsNotifier::apply(QList<AppNotification> changed, Request request)
{
    // Taken before setState() below, since it is what a failed request returns to.
    const QList<AppNotification> previous = state();
    // The local pointer keeps the data source alive for the whole request, even if build()
    // replaces the member meanwhile.
    const std::shared_ptr<NotificationDataSource> dataSource = _dataSource;
    setState(std::move(changed));
    try {
        co_await request(*dataSource);
    } catch (...) {
        // The notifier may be gone by the time the request fails; its state is then left alone,
        // but the failure still reaches the caller.
        if (mounted()) {
            setState(previous);
            // Kept: a refused change announces nothing, yet the list is fetched again as it is
            // now.
            invalidate(notificationsProvider);
        }
        throw;
    }
}

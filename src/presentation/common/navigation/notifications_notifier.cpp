/*
 * Keeps the notification list as provider state and marks entries by changing a copy, then
 * publishing that copy whole.
 */
#include "presentation/common/navigation/notifications_notifier.h"

#include "core/utils/provider_registry.h"

using namespace Qt::StringLiterals;

namespace {

const ProviderRegistration kNotificationsRegistration(
    u"notificationsNotifierProvider"_s, notificationsNotifierProvider);

} // namespace

QCoro::Task<QList<AppNotification>> NotificationsNotifier::build()
{
    co_return QList<AppNotification>();
}

void NotificationsNotifier::markAsRead(const QString &id)
{
    QList<AppNotification> notifications = valueOr({});
    // The loop goes on after a match, so duplicates are marked too.
    for (AppNotification &notification : notifications) {
        if (notification.id == id)
            notification = notification.copyWith({ .read = true });
    }
    setData(notifications);
}

#pragma once

#include "data/models/messaging/notification.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class NotificationDataSource;

/// The signed-in user's notifications as the backend lists them; empty, without a request,
/// while nobody is signed in.
QCoro::Task<QList<AppNotification>> fetchNotifications(state::Ref &ref);
inline const auto notificationsProvider = state::futureProvider(fetchNotifications);

/// How many of the fetched notifications are unread; loading or failed with the list.
state::AsyncValue<int> countUnreadNotifications(state::Ref &ref);
inline const auto unreadNotificationsCountProvider = state::provider(countUnreadNotifications);

/// Notifications with `id` marked read; the others unchanged.
QList<AppNotification> withMarkedRead(QList<AppNotification> notifications, const QString &id);
/// Every notification marked read.
QList<AppNotification> withAllMarkedRead(QList<AppNotification> notifications);
/// The list without the notifications of `id`.
QList<AppNotification> withoutNotification(QList<AppNotification> notifications, const QString &id);

/// The changes the user makes to the list: shown at once on a working copy, sent to the backend,
/// then the list is fetched again by the change's notice. A refused change restores the copy as
/// it was, fetches the list again and throws the failure on, so that the caller can tell the
/// user.
class NotificationsNotifier : public state::Notifier<QList<AppNotification>> {
public:
    QList<AppNotification> build() override;

    virtual QCoro::Task<> markAsRead(QString id);
    virtual QCoro::Task<> markAllAsRead();
    virtual QCoro::Task<> deleteNotification(QString id);

private:
    using Request = std::function<QCoro::Task<>(NotificationDataSource &)>;
    QCoro::Task<> apply(QList<AppNotification> changed, Request request);

    std::shared_ptr<NotificationDataSource> _dataSource;
};

inline const auto notificationsNotifierProvider
    = state::notifierProvider<NotificationsNotifier>(state::Lifetime::KeepAlive);

#pragma once

#include "data/datasources/base_datasource.h"
#include "data/models/messaging/notification.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

class ApiClient;

/// The user's in-app notifications.
class NotificationDataSource : public BaseDataSource {
public:
    explicit NotificationDataSource(std::shared_ptr<ApiClient> client);

    /// `readAt` dates a notification the backend sent without its creation time.
    QCoro::Task<QList<AppNotification>> getNotifications(DateTime readAt);
    QCoro::Task<> markAsRead(QString notificationId);
    QCoro::Task<> markAllAsRead();
    QCoro::Task<> deleteNotification(QString notificationId);

private:
    std::shared_ptr<ApiClient> _client;
};

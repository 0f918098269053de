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

    QCoro::Task<QList<AppNotification>> getNotifications();
    QCoro::Task<> markAsRead(QString notificationId);
    QCoro::Task<> markAllAsRead();
    QCoro::Task<> deleteNotification(QString notificationId);

private:
    std::shared_ptr<ApiClient> _client;
};

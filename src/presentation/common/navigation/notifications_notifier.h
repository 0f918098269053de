#pragma once

#include "data/models/notification.h"

#include "state/state.h"

#include <QList>

#include <qcoro/qcorotask.h>

/// The user's in-app notification list. Nothing loads it from the backend yet: it starts empty
/// and marks are kept here only.
class NotificationsNotifier : public state::AsyncNotifier<QList<AppNotification>> {
public:
    QCoro::Task<QList<AppNotification>> build() override;
    /// Marks every notification with this id read at once; callers need not wait.
    virtual void markAsRead(const QString &id);
};

inline const auto notificationsNotifierProvider
    = state::asyncNotifierProvider<NotificationsNotifier>(state::Lifetime::KeepAlive);

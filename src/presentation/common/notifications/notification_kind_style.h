#pragma once

#include "data/models/messaging/notification.h"

#include <QColor>
#include <QString>

/// The icon and colour that mark a notification of one kind, in its tile and its banner.
struct NotificationKindStyle {
    QString iconName;
    QColor color;
};

/// The kind's icon and colour; theme colours come from the current theme.
NotificationKindStyle notificationKindStyle(NotificationType type);

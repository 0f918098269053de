#pragma once

#include "data/models/messaging/notification.h"

#include "state/state.h"

class QWidget;

namespace router {
class Router;
}

/// Decides where a tap on an in-app notification leads: the notification list and the
/// dashboard's banner when it holds a single notification.
class NotificationTapNavigation {
public:
    /// Marks the notification read without waiting (a refused mark is told), then opens its
    /// target, else its action route.
    static void handle(QWidget *context, state::Scope &scope, router::Router &router,
        const AppNotification &notification);
    /// Opens the target of the notification's type; false when the type gives none for it.
    static bool navigateByType(QWidget *context, state::Scope &scope, router::Router &router,
        const AppNotification &notification);
};

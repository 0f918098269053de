#include "presentation/features/notifications/notification_routes.h"

#include "core/router/route_kinds.h"
#include "presentation/features/notifications/screens/notifications_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> notificationRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::named(u"/notifications"_s,
            [scope](const router::RouteState &) { return new NotificationsScreen(*scope); }),
    };
}

/*
 * Supplies the route of the reminders page; its builder captures a pointer to the container, which
 * must therefore outlive the returned routes.
 */
#include "presentation/features/dashboard/reminders/reminder_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/dashboard/reminders/reminders_screen.h"

std::vector<router::Route> reminderRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::reminders,
            [scope](const router::RouteState &) { return new RemindersScreen(*scope); }),
    };
}

/*
 * Builds the import's route list, a single page whose screen is created anew each time the route's
 * builder runs.
 */
#include "presentation/features/calendar_import/calendar_import_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/calendar_import/screens/calendar_import_screen.h"

std::vector<router::Route> calendarImportRoutes(state::Container &container)
{
    // The builder runs after this function has returned, so it holds its own copy of the pointer.
    state::Container *scope = &container;
    return {
        routes::page(routeids::calendarImport,
            [scope](const router::RouteState &) { return new CalendarImportScreen(*scope); }),
    };
}

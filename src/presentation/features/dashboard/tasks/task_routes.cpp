/*
 * Declares the route of the tasks page and turns its query into the screen's argument: a missing
 * or empty `discuss` becomes no value, so no discussion opens.
 */
#include "presentation/features/dashboard/tasks/task_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/dashboard/tasks/tasks_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> taskRoutes(state::Container &container)
{
    // The builder runs after this function has returned, so it captures a pointer by value.
    state::Container *scope = &container;
    return {
        routes::page(routeids::tasks,
            [scope](const router::RouteState &state) {
                const QString discuss = state.queryParameters.value(u"discuss"_s);
                return new TasksScreen(
                    *scope, discuss.isEmpty() ? std::nullopt : std::optional(discuss));
            }),
    };
}

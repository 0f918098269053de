/*
 * Builds the router entries for the daily routes list, the detail page nested under it and the
 * route planner. Each entry holds a builder that makes its screen from the container when the
 * router asks for the page.
 */
#include "presentation/features/scheduling/scheduling_routes.h"

#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/calendar/install_sign_off_gate.h"
#include "presentation/features/scheduling/planner/route_planner_rules.h"
#include "presentation/features/scheduling/screens/daily_routes_screen.h"
#include "presentation/features/scheduling/screens/route_detail_screen.h"
#include "presentation/features/scheduling/screens/route_planner_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> schedulingRoutes(state::Container &container)
{
    // The builders run after this function has returned, so they copy a pointer; the container
    // itself is not copied.
    state::Container *scope = &container;
    router::Route detail = routes::keyedPage(
        pathBelow(routeids::dailyRoutes, routeids::dailyRouteDetail),
        routeids::dailyRouteDetail.name.toString(),
        [scope](const router::RouteState &state) -> QWidget * {
            auto *screen = new RouteDetailScreen(*scope, state.pathParameters.value(u"id"_s));
            // The sign-off step is handed in here, bound to the same container as the screen.
            screen->setSignOffStep([scope](QWidget *context, QString activityId, bool isInstall) {
                return ensureInstallSignOff(activityId, context, isInstall, *scope);
            });
            return screen;
        });
    return {
        routes::withChildren(
            routes::page(routeids::dailyRoutes,
                [scope](const router::RouteState &) { return new DailyRoutesScreen(*scope); }),
            { std::move(detail) }),
        routes::page(routeids::routePlanner,
            [scope](const router::RouteState &state) {
                // A missing or unreadable `date` names no day, and the screen is then given
                // nullopt.
                return new RoutePlannerScreen(
                    *scope, plannerDayFromQuery(state.queryParameters.value(u"date"_s)));
            }),
    };
}

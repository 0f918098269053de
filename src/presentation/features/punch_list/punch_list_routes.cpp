/*
 * Builds the one route to the punch list screen and wraps it in the page rule that requires a
 * project.
 */
#include "presentation/features/punch_list/punch_list_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "presentation/features/punch_list/punch_list_screen.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> punchListRoutes(state::Container &container)
{
    // The page builder runs on later navigation, long after this function returned, so the
    // container has to outlive the routes that hold its address.
    state::Container *scope = &container;
    return { routes::guarded(routes::keyedPage(
                                 routeids::punchList,
                                 [scope](const router::RouteState &state) {
                                     return new PunchListScreen(
                                         *scope, state.queryParameters.value(u"projectId"_s));
                                 },
                                 true),
        pagerules::punchListNeedsProject) };
}

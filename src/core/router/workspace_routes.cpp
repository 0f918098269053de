/*
 * Wraps a list of pages in one shell route and builds the workspace's redirect entries, taking
 * their paths from route ids instead of writing them out.
 */
#include "core/router/workspace_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"

namespace {

router::Route always(RouteId from, RouteId to)
{
    // Resolved once and captured by value, because the redirect can run after this call has
    // returned.
    const QString target = locationOf(to);
    return routes::redirecting(
        from, [target](const router::RouteState &) { return std::optional(target); });
}

} // namespace

router::Route buildWorkspaceShell(std::vector<router::Route> pages, router::ShellBuilder shell)
{
    router::Route route;
    route.shell = std::move(shell);
    route.routes = std::move(pages);
    return route;
}

std::vector<router::Route> buildWorkspaceRedirects()
{
    return {
        routes::alias(locationOf(routeids::root), locationOf(routeids::dashboard)),
        always(routeids::activityColorSettings, routeids::activityTypeSettings),
        always(routeids::bestDayRoute, routeids::routePlanner),
    };
}

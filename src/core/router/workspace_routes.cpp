#include "core/router/workspace_routes.h"

#include "core/router/route_kinds.h"
#include "core/router/workspace_route_ids.h"

using namespace Qt::StringLiterals;

namespace {

router::Route always(const QString &path, const QString &target)
{
    return routes::redirecting(
        path, path, [target](const router::RouteState &) { return std::optional(target); });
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
        always(u"/settings/activity-colors"_s, locationOf(routeids::activityTypeSettings)),
        always(u"/best-day-route"_s, locationOf(routeids::routePlanner)),
    };
}

#include "core/router/workspace_routes.h"

#include "core/router/route_kinds.h"
#include "core/router/workspace_shell.h"

using namespace Qt::StringLiterals;

namespace {

router::Route always(const QString &path, const QString &target)
{
    return routes::redirecting(
        path, path, [target](const router::RouteState &) { return std::optional(target); });
}

} // namespace

router::Route buildWorkspaceShell(std::vector<router::Route> pages)
{
    router::Route shell;
    shell.shell = [](const router::RouteState &, QWidget *navigator) -> QWidget * {
        return new WorkspaceShell(navigator);
    };
    shell.routes = std::move(pages);
    return shell;
}

std::vector<router::Route> buildWorkspaceRedirects()
{
    return {
        routes::alias(u"/"_s, u"/dashboard"_s),
        always(u"/settings/activity-colors"_s, u"/settings/activity-types"_s),
        always(u"/best-day-route"_s, u"/route-planner"_s),
    };
}

#include "presentation/features/layout/three_d/layout_3d_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/common/layout/design_time_tracker.h"
#include "presentation/features/layout/three_d/layout_viewer_3d_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> layout3dRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::keyedPage(
            routeids::layout3d,
            [scope](const router::RouteState &state) {
                const QString projectId = state.queryParameters.value(u"projectId"_s);
                auto *screen = new LayoutViewer3dScreen(*scope, projectId);
                new DesignTimeTracker(screen, *scope, projectId);
                return screen;
            },
            true),
    };
}

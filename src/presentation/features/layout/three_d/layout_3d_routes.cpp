#include "presentation/features/layout/three_d/layout_3d_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/layout/three_d/layout_viewer_3d_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> layout3dRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::keyedPage(
            routeids::layout3d,
            [scope](const router::RouteState &state) {
                return new LayoutViewer3dScreen(
                    *scope, state.queryParameters.value(u"projectId"_s));
            },
            true),
    };
}

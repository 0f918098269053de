/*
 * Supplies the sign-in route and the short list of routes the application starts with, both bound
 * to the given container.
 */
#include "presentation/common/sign_in/sign_in_routes.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/route_query.h"
#include "presentation/common/navigation/entry_routes.h"
#include "presentation/common/sign_in/login_screen.h"

router::Route loginRoute(state::Container &container)
{
    // The page is built after this function has returned, so the container must outlive the route.
    state::Container *scope = &container;
    return routes::page(routeids::login, [scope](const router::RouteState &state) {
        return new LoginScreen(*scope, queryParametersOf(state.uri));
    });
}

std::vector<router::Route> firstAppRoutes(state::Container &container, OperatorCheck)
{
    return { splashRoute(container), loginRoute(container) };
}

/*
 * Registers the route of the search page. Each page it builds gets the container, captured as a
 * pointer, and the `q` parameter of the route's query as its first search.
 */
#include "presentation/features/dashboard/search/search_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/dashboard/search/global_search_results_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> searchRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::globalSearchResults,
            [scope](const router::RouteState &state) {
                return new GlobalSearchResultsScreen(*scope, state.queryParameters.value(u"q"_s));
            }),
    };
}

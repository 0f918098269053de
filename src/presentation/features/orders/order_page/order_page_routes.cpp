/*
 * Registers the order page's route, whose builder makes the screen from the path's id and the
 * query.
 */
#include "presentation/features/orders/order_page/order_page_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/orders/order_page/order_detail_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> orderPageRoutes(state::Container &container)
{
    // The builder runs after this function has returned and keeps this pointer, so the container
    // must outlive the routes.
    state::Container *scope = &container;
    return { routes::keyedPage(routeids::orderDetail, [scope](const router::RouteState &state) {
        return new OrderDetailScreen(*scope,
            { .id = state.pathParameters.value(u"id"_s),
                .embedded = state.queryParameters.value(u"embedded"_s) == u"1"_s });
    }) };
}

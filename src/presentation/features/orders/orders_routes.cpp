/*
 * Builds the route tree of the orders section: the list page on top, with the delivery routes and
 * the keyed fulfillment page of one order nested below it. The page builders run on navigation,
 * after this function has returned, and take their arguments from the route state handed to them.
 */
#include "presentation/features/orders/orders_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/orders/fulfillment/delivery_routes.h"
#include "presentation/features/orders/fulfillment/manufacturer_order_screen.h"
#include "presentation/features/orders/orders_list/orders_list_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> ordersRoutes(state::Container &container)
{
    // The builders copy this pointer and use it later, so the container must outlive the routes.
    state::Container *scope = &container;
    const router::PageBuilder list = [scope](const router::RouteState &state) {
        const auto query = [&state](const QString &key) {
            // An absent key and an empty one both become nullopt: `?clientName=` opens the list
            // with no client name.
            const QString value = state.queryParameters.value(key);
            return value.isEmpty() ? std::nullopt : std::optional(value);
        };
        return new OrdersListScreen(*scope,
            { .projectId = query(u"projectId"_s),
                .clientName = query(u"clientName"_s),
                .projectTitle = query(u"projectTitle"_s) });
    };
    std::vector<router::Route> children = deliveryRoutes(container);
    children.push_back(routes::keyedPage(pathBelow(routeids::orders, routeids::orderFulfillment),
        routeids::orderFulfillment.name.toString(), [scope](const router::RouteState &state) {
            return new ManufacturerOrderScreen(*scope, state.pathParameters.value(u"id"_s));
        }));
    return { routes::withChildren(routes::keyedPage(routeids::orders, list, true), children) };
}

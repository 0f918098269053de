/*
 * Builds the two fulfillment pages' routes for the caller to nest under the orders route. Each
 * route pairs a path from `pathBelow` with a builder that makes a new page from the path
 * parameters at navigation.
 */
#include "presentation/features/orders/fulfillment/delivery_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/features/orders/fulfillment/claim_screen.h"
#include "presentation/features/orders/fulfillment/delivery_check_screen.h"
#include "presentation/features/orders/fulfillment/delivery_route_ids.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> deliveryRoutes(state::Container &container)
{
    // The builders run after this function has returned, so they copy this pointer; the container
    // has to outlive the routes.
    state::Container *scope = &container;
    router::Route check;
    check.path = pathBelow(routeids::orders, routeids::orderDeliveryCheck);
    check.builder = [scope](const router::RouteState &state) -> QWidget * {
        // The key has to match the `:id` in the route's pattern.
        return new DeliveryCheckScreen(*scope, state.pathParameters.value(u"id"_s));
    };
    router::Route claim;
    claim.path = pathBelow(routeids::orders, routeids::orderClaim);
    claim.builder = [scope](const router::RouteState &state) -> QWidget * {
        return new ClaimScreen(*scope, state.pathParameters.value(u"id"_s),
            state.pathParameters.value(u"deliveryId"_s));
    };
    return { check, claim };
}

/*
 * Builds the route tree of the support area: the tickets page as parent, with ticket creation and
 * ticket detail as pages below its path. Each builder makes a fresh screen from the container and
 * the route state it is handed.
 */
#include "presentation/features/support/support_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/support/create/create_ticket_screen.h"
#include "presentation/features/support/detail/support_ticket_detail_screen.h"
#include "presentation/features/support/tickets/support_tickets_screen.h"

std::vector<router::Route> supportRoutes(state::Container &container)
{
    // The builders sit in the returned routes and run later, so each copies this pointer. None of
    // them owns the container or refers to anything on this call's stack.
    state::Container *scope = &container;
    return {
        routes::withChildren(routes::keyedPage(
                                 routeids::supportTickets,
                                 [scope](const router::RouteState &route) {
                                     return new SupportTicketsScreen(*scope, route);
                                 },
                                 true),
            {
                routes::page(pathBelow(routeids::supportTickets, routeids::supportTicketCreate),
                    routeids::supportTicketCreate.name.toString(),
                    [scope](const router::RouteState &route) {
                        return new CreateTicketScreen(*scope, route);
                    }),
                routes::keyedPage(
                    pathBelow(routeids::supportTickets, routeids::supportTicketDetail),
                    routeids::supportTicketDetail.name.toString(),
                    [scope](const router::RouteState &route) {
                        return new SupportTicketDetailScreen(*scope, route);
                    }),
            }),
    };
}

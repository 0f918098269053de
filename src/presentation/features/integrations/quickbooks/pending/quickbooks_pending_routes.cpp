/*
 * Registers a single page whose factory creates a new screen each time it is called, handing it
 * the container through a captured pointer rather than a copy.
 */
#include "presentation/features/integrations/quickbooks/pending/quickbooks_pending_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/integrations/quickbooks/pending/quickbooks_pending_changes_screen.h"

std::vector<router::Route> quickBooksPendingRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        routes::page(routeids::quickbooksPending,
            [scope](
                const router::RouteState &) { return new QuickBooksPendingChangesScreen(*scope); }),
    };
}

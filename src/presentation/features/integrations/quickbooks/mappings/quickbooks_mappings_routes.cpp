/*
 * Ties the mappings route id to a builder that makes a new screen over the container each time it
 * is called.
 */
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/integrations/quickbooks/mappings/quickbooks_mappings_screen.h"

std::vector<router::Route> quickBooksMappingsRoutes(state::Container &container)
{
    // The builder runs after this function has returned, so it keeps a pointer to the container.
    state::Container *scope = &container;
    return {
        routes::page(routeids::quickbooksMappings,
            [scope](const router::RouteState &) { return new QuickBooksMappingsScreen(*scope); }),
    };
}

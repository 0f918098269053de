/*
 * Gives the router a single route whose callback builds a new edit screen over the container each
 * time it is called.
 */
#include "presentation/features/company/company_edit_routes.h"

#include "core/router/route_kinds.h"
#include "core/router/workspace_route_ids.h"
#include "presentation/features/company/screens/edit/company_edit_screen.h"

std::vector<router::Route> companyEditRoutes(state::Container &container)
{
    // The callback outlives this call, so it captures a pointer to the container.
    state::Container *scope = &container;
    return {
        routes::page(routeids::companyEdit,
            [scope](const router::RouteState &) { return new CompanyEditScreen(*scope); }),
    };
}

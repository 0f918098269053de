/*
 * Declares the routes of the facility list, the facility form and the service areas. The form and
 * the service areas receive their facility as the navigation's extra value, not from the address.
 */
#include "presentation/features/facilities/facilities_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "core/router/workspace_page_rules.h"
#include "presentation/features/facilities/form/facility_form_screen.h"
#include "presentation/features/facilities/list/facilities_screen.h"
#include "presentation/features/facilities/service_areas/service_areas_screen.h"

namespace {

// The facility handed over with the navigation, if it is one.
std::optional<Facility> handedFacility(const router::RouteState &route)
{
    // Navigation without an extra holds an invalid variant, which cannot be converted, so it gives
    // no facility.
    if (route.extra.canConvert<Facility>())
        return route.extra.value<Facility>();
    return std::nullopt;
}

} // namespace

std::vector<router::Route> facilitiesRoutes(state::Container &container)
{
    // The builders outlive this call, so they capture the container's address by value.
    state::Container *scope = &container;
    return {
        routes::page(routeids::facilitySettings,
            [scope](const router::RouteState &) { return new FacilitiesScreen(*scope); }),
        routes::page(routeids::facilityForm,
            [scope](const router::RouteState &route) {
                // Without a handed facility the form opens for a new one.
                return new FacilityFormScreen(*scope, handedFacility(route));
            }),
        routes::guarded(routes::page(routeids::serviceAreas,
                            [scope](const router::RouteState &route) {
                                // A default facility stands in for a missing one, so the builder
                                // never reads an empty optional.
                                return new ServiceAreasScreen(
                                    *scope, handedFacility(route).value_or(Facility {}));
                            }),
            pagerules::serviceAreasNeedFacility),
    };
}

/*
 * Supplies the router with the tour's page, whose builder makes a new screen over the container
 * when it is called.
 */
#include "presentation/features/onboarding/onboarding_routes.h"

#include "core/router/route_kinds.h"
#include "presentation/features/onboarding/onboarding_route_ids.h"
#include "presentation/features/onboarding/screens/fabricator_onboarding_screen.h"

using namespace Qt::StringLiterals;

std::vector<router::Route> onboardingRoutes(state::Container &container)
{
    // The builder runs after this function has returned, so it keeps a pointer.
    state::Container *scope = &container;
    return {
        routes::page(routeids::fabricatorOnboarding,
            [scope](const router::RouteState &) { return new FabricatorOnboardingScreen(*scope); }),
    };
}

/*
 * Ties four review route ids to the screens that show them. Each route is given a function that
 * creates its screen from the shared state container and the current route.
 */
#include "presentation/features/reviews/reviews_routes.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/router/route_kinds.h"
#include "presentation/features/reviews/company_reviews/review_create_screen.h"
#include "presentation/features/reviews/company_reviews/reviews_list_screen.h"
#include "presentation/features/reviews/dashboard/client_reviews_dashboard_screen.h"
#include "presentation/features/reviews/settings/client_reviews_settings_screen.h"

namespace {

// The function is kept in the route and runs after `reviewsRoutes` has returned, so it captures
// the pointer by value; a reference to the parameter would dangle.
template <typename Screen> router::Route reviewPage(RouteId id, state::Container *scope)
{
    return routes::page(
        id, [scope](const router::RouteState &route) { return new Screen(*scope, route); });
}

} // namespace

std::vector<router::Route> reviewsRoutes(state::Container &container)
{
    state::Container *scope = &container;
    return {
        reviewPage<ClientReviewsDashboardScreen>(routeids::clientReviews, scope),
        reviewPage<ClientReviewsSettingsScreen>(routeids::clientReviewSettings, scope),
        reviewPage<ReviewsListScreen>(routeids::reviews, scope),
        reviewPage<ReviewCreateScreen>(routeids::reviewCreate, scope),
    };
}

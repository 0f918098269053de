#pragma once

#include "core/router/app_routes.h"

#include "router/route.h"

#include <optional>

// What some workspace pages do besides showing their screen: the guards that send the user
// elsewhere and the dashboard's kitchen start. They travel with their page's entry.
namespace pagerules {

/// The punch list belongs to one project, named by the query's `projectId`.
std::optional<QString> punchListNeedsProject(const router::RouteState &state);
/// The service areas are drawn for one facility, handed over as the navigation's extra value.
std::optional<QString> serviceAreasNeedFacility(const router::RouteState &state);
/// A charge shows only for a complete request, and each request is a page of its own.
router::Route chargeRequestPage(router::Route route);
/// The page opens for the service's operators only.
router::Route operatorsOnly(router::Route route, OperatorCheck isOperator);
/// The dashboard link that starts a first kitchen raises the request before the screen shows.
router::PageBuilder startingFirstKitchen(router::PageBuilder screen);

} // namespace pagerules

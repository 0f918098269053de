/*
 * Names the path that the router's page for the tour uses.
 */
#pragma once

#include "core/route_ids/route_id.h"

namespace routeids {

inline constexpr RouteId fabricatorOnboarding { u"/fabricator-onboarding" };

} // namespace routeids

#pragma once

#include "core/router/route_id.h"

namespace routeids {

inline constexpr RouteId fabricatorOnboarding { u"/fabricator-onboarding" };

} // namespace routeids

#pragma once

#include "core/router/route_id.h"

// The project pages only this feature declares and opens.
namespace routeids {

inline constexpr RouteId jobMap { u"/projects/job-map" };

} // namespace routeids

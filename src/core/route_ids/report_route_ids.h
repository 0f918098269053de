#pragma once

#include "core/route_ids/route_id.h"

// The report pages that the settings hub lists and another feature builds.
namespace routeids {

inline constexpr RouteId designTimeSettings { u"/settings/design-time" };

} // namespace routeids

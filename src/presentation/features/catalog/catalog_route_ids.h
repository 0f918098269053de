#pragma once

#include "core/route_ids/route_id.h"

namespace routeids {

/// The lines of one manufacturer, below the catalog page.
inline constexpr RouteId catalogManufacturer { u"/catalog/manufacturers/:id", u"" };
/// The items of one line, below the catalog page.
inline constexpr RouteId catalogLine { u"/catalog/lines/:id", u"" };

} // namespace routeids

#pragma once

#include "core/route_ids/route_id.h"

// The company pages only this feature declares.
namespace routeids {

inline constexpr RouteId companyFiles { u"/settings/company-files" };

} // namespace routeids

#pragma once

#include "core/route_ids/route_id.h"

// The pages that only the placeholder list declares, until their screens are built and their ids
// move to the feature that builds them. An id with an empty name is a nested page the router
// does not name.
namespace routeids {

inline constexpr RouteId dailyRouteDetail { u"/daily-routes/detail/:id", u"/daily-routes/detail" };

inline constexpr RouteId changePassword { u"/settings/profile/change-password" };
inline constexpr RouteId projectTableColumns { u"/settings/project-table-columns" };
inline constexpr RouteId companyFormSettings { u"/settings/company-forms" };
inline constexpr RouteId kanbanCardDesigner { u"/settings/kanban-card-designer" };

} // namespace routeids

#pragma once

#include "core/router/route_id.h"

// The pages outside the workspace that the redirect and several features send the user to.
namespace routeids {

inline constexpr RouteId splash { u"/splash" };
inline constexpr RouteId login { u"/auth/login" };
inline constexpr RouteId signUp { u"/register" };
inline constexpr RouteId completeName { u"/complete-name" };
inline constexpr RouteId userType { u"/user-type" };
inline constexpr RouteId initialPreferences { u"/initial-preferences" };
inline constexpr RouteId locationPermission { u"/location-permission" };
inline constexpr RouteId notificationPermission { u"/notification-permission" };

} // namespace routeids

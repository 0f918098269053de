#pragma once

#include "core/router/route_id.h"

// The pages outside the workspace that the redirect and several features send the user to.
namespace routeids {

inline constexpr RouteId splash { u"/splash", u"/splash" };
inline constexpr RouteId login { u"/auth/login", u"/auth/login" };
inline constexpr RouteId signUp { u"/register", u"/register" };
inline constexpr RouteId completeName { u"/complete-name", u"/complete-name" };
inline constexpr RouteId userType { u"/user-type", u"/user-type" };
inline constexpr RouteId initialPreferences { u"/initial-preferences", u"/initial-preferences" };
inline constexpr RouteId locationPermission { u"/location-permission", u"/location-permission" };
inline constexpr RouteId notificationPermission { u"/notification-permission",
    u"/notification-permission" };

} // namespace routeids

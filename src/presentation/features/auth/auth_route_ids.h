#pragma once

#include "core/route_ids/route_id.h"

// The sign-in pages only this feature declares; the ones the redirect sends to are the entry ids.
namespace routeids {

inline constexpr RouteId resetPassword { u"/reset-password/:token", u"/reset-password" };
inline constexpr RouteId authCallback { u"/auth/callback" };
inline constexpr RouteId socialCallback { u"/auth/social-callback" };

} // namespace routeids

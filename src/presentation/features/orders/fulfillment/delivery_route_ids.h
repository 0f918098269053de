#pragma once

#include "core/route_ids/route_id.h"

// The delivery check of an order and the claims of one of its deliveries; nested pages of the
// order the router does not name.
namespace routeids {

inline constexpr RouteId orderDeliveryCheck { u"/orders/detail/:id/delivery-check", u"" };
inline constexpr RouteId orderClaim { u"/orders/detail/:id/claim/:deliveryId", u"" };

} // namespace routeids

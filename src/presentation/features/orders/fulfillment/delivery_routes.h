#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The delivery check and the claim pages, nested under the orders' route.
std::vector<router::Route> deliveryRoutes(state::Container &container);

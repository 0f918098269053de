#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The orders list, with the order's pages below it.
std::vector<router::Route> ordersRoutes(state::Container &container);

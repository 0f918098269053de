#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The team map, built over `container` (which must outlive the router's pages).
std::vector<router::Route> locationTrackingRoutes(state::Container &container);

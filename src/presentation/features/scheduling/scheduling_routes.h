#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The daily routes and a route's detail, built over `container` (which must outlive the
/// router's pages).
std::vector<router::Route> schedulingRoutes(state::Container &container);

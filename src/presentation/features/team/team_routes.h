#pragma once

#include "router/route.h"

#include <vector>

namespace state {
class Container;
}

/// The team page, built over `container` (which must outlive the router's pages).
std::vector<router::Route> teamRoutes(state::Container &container);
